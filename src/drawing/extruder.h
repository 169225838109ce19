#pragma once

#include <deque>
#include <optional>

#include "drawing/extruded_mesh.h"
#include "engine/scene/template.h"

namespace MeshOperations {

/// Leaves a solid trail behind its object: a section for each step it moves, the oldest going as new ones
/// come.
class Extruder : public Component {
public:
    Template<MeshOperations::ExtrudedMesh> extrudedMeshTemplate;
    float spacing = 0;      ///< Least world distance between two sections.
    float maxLength = 100;  ///< From this length on, the oldest section goes each frame.
    bool update = true;     ///< The trail grows and shrinks only while set.

    float Length() const { return _length; }
    /// Oldest first, in the world.
    const std::deque<ExtrudedSection>& ExtrudedSections() const { return _extrusionSections; }
    MeshOperations::ExtrudedMesh& ExtrudedMesh() const { return *_extrudedMesh; }

    /// The older of two that are equally near; none for an empty trail.
    std::optional<ExtrudedSection> GetNearestSection(Vec3 position) const;
    /// Throws for an empty trail.
    int GetNearestSectionIndex(Vec3 position) const;
    /// -1 for a section that is not in the trail.
    int GetIndexOfSection(const ExtrudedSection& section) const;

    /// Destroys the trail and this object.
    void DestroyAll();

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    void Grow();
    void DropOldestSection();

    Ref<MeshOperations::ExtrudedMesh> _extrudedMesh;
    std::deque<ExtrudedSection> _extrusionSections;
    std::optional<Vec3> _lastPoint;
    float _length = 0;
};

}  // namespace MeshOperations
