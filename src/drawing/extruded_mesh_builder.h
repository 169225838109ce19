#pragma once

#include <span>
#include <vector>

#include "drawing/extruded_section.h"
#include "drawing/mesh_extrusion.h"
#include "engine/core/ref.h"

class MeshCollider;

namespace MeshOperations {

/// Keeps a mesh swept along a list of sections, which are in that mesh's space. Every change of the list
/// sweeps all of it again, so hand over many sections in one go.
class ExtrudedMeshBuilder {
public:
    /// Copies the profile. `extrudedMesh` is left alone until the first change.
    ExtrudedMeshBuilder(Mesh srcMesh, MeshPtr extrudedMesh, Ref<MeshCollider> meshCollider = nullptr,
                        bool updateCollider = false);

    bool updateCollider;  ///< Whether the collider takes the new shape after each change.

    /// A copy, which later changes leave alone.
    std::vector<Mat4> Extrusions() const { return _extrusionMatrices; }

    void AddExtrusionFromFirst(const Mat4& matrix);
    void AddExtrusionFromLast(const Mat4& matrix);
    /// These two throw when there is no section.
    void RemoveExtrusionFromFirst();
    void RemoveExtrusionFromLast();
    void ClearExtrusions();
    void UpdateExtrusions(std::vector<Mat4> matrices);
    void UpdateExtrusions(std::span<const ExtrudedSection> sections);

private:
    void RequireSection() const;
    void Build();

    Mesh _srcMesh;
    std::vector<Edge> _precomputedEdges;
    MeshPtr _extrudedMesh;
    Ref<MeshCollider> _meshCollider;
    std::vector<Mat4> _extrusionMatrices;
};

}  // namespace MeshOperations
