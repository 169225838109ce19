/*
 * Records its object's placement whenever it has moved far enough, and drops old placements once
 * the trail is too long. Each section is held twice, in a deque in world space and in the swept
 * mesh. Grow and DropOldestSection must change both at the same end, so that the two stay in step.
 */
#include "drawing/extruder.h"

namespace MeshOperations {

void Extruder::OnCreate() {
    _extrudedMesh = extrudedMeshTemplate.Instantiate(
        {.parent = nullptr, .position = Object().Position(), .rotation = Quat()});
}

void Extruder::OnFrame() {
    if (!update) return;
    Grow();
    if (_length >= maxLength && !_extrusionSections.empty()) DropOldestSection();
}

void Extruder::Grow() {
    const Vec3 position = Object().Position();
    if (_lastPoint) {
        const float distance = Distance(*_lastPoint, position);
        // Below the spacing _lastPoint stays put, so slow moves add up: at 0.4 a frame and a
        // spacing of 1, the third move makes 1.2 and adds a section.
        if (distance < spacing) return;
        _extrusionSections.emplace_back(Object().LocalToWorld());
        _extrudedMesh->AddExtrusionFromLast(Object());
        _length += distance;
    }
    _lastPoint = position;
}

void Extruder::DropOldestSection() {
    const Vec3 oldest = _extrusionSections.front().Position();
    _extrusionSections.pop_front();
    _extrudedMesh->RemoveExtrusionFromFirst();
    if (!_extrusionSections.empty()) _length -= Distance(oldest, _extrusionSections.front().Position());
}

std::optional<ExtrudedSection> Extruder::GetNearestSection(Vec3 position) const {
    if (_extrusionSections.empty()) return std::nullopt;
    return *std::ranges::min_element(_extrusionSections, {}, [position](const ExtrudedSection& section) {
        return Distance(section.Position(), position);
    });
}

int Extruder::GetNearestSectionIndex(Vec3 position) const {
    const std::optional<ExtrudedSection> nearest = GetNearestSection(position);
    Require(nearest, "the trail has no section");
    // An equal earlier section would be just as near and so picked already, hence this finds the
    // picked one itself.
    return GetIndexOfSection(*nearest);
}

int Extruder::GetIndexOfSection(const ExtrudedSection& section) const {
    const auto found = std::ranges::find(_extrusionSections, section);
    return found == _extrusionSections.end() ? -1 : static_cast<int>(found - _extrusionSections.begin());
}

void Extruder::DestroyAll() {
    _extrusionSections.clear();
    // It has no parent, so it would not go with this object.
    if (_extrudedMesh) _extrudedMesh->Object().Destroy();
    Object().Destroy();
}

}  // namespace MeshOperations
