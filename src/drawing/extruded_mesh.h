#pragma once

#include <optional>
#include <vector>

#include "drawing/extruded_mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace MeshOperations {

/// Sweeps the mesh of a filter along sections, and shows the result in its place. The sections move with
/// this object.
class ExtrudedMesh : public Component {
public:
    /// Its mesh is the profile, turned at creation as its object is turned; the object is then set straight.
    Ref<MeshFilter> targetMeshFilter;
    bool updateCollider = false;  ///< Keep a mesh collider on the filter's object in step.

    /// In the world.
    std::vector<ExtrudedSection> Extrusions() const;

    /// These take a world placement.
    void AddExtrusionFromFirst(const Mat4& matrix);
    void AddExtrusionFromLast(const Mat4& matrix);
    void AddExtrusionFromFirst(const SceneObject& place) { AddExtrusionFromFirst(place.LocalToWorld()); }
    void AddExtrusionFromLast(const SceneObject& place) { AddExtrusionFromLast(place.LocalToWorld()); }

    /// These two throw when there is no section.
    void RemoveExtrusionFromFirst() { _extrudedMeshBuilder.value().RemoveExtrusionFromFirst(); }
    void RemoveExtrusionFromLast() { _extrudedMeshBuilder.value().RemoveExtrusionFromLast(); }
    void ClearExtrusions() { _extrudedMeshBuilder.value().ClearExtrusions(); }
    /// Replaces all sections with these, which are in this object's local space.
    void UpdateExtrusions(std::vector<Mat4> matrices) {
        _extrudedMeshBuilder.value().UpdateExtrusions(std::move(matrices));
    }

protected:
    void OnCreate() override;

private:
    /// Takes the turn of the filter's object into the profile.
    void FixTransformOfSrcMesh(Mesh& profile) const;

    std::optional<ExtrudedMeshBuilder> _extrudedMeshBuilder;
};

}  // namespace MeshOperations
