#include "drawing/extruder.h"

namespace MeshOperations {

void Extruder::OnCreate() {
    extrudedMesh = extrudedMeshTemplate.Instantiate(
        {.parent = nullptr, .position = Object().Position(), .rotation = Quat()});
}

void Extruder::OnFrame() {
    if (!update) return;
    Grow();
    if (length >= maxLength && !extrusionSections.empty()) DropOldestSection();
}

void Extruder::Grow() {
    const Vec3 position = Object().Position();
    if (lastPoint) {
        const float distance = Distance(*lastPoint, position);
        if (distance < spacing) return;
        extrusionSections.emplace_back(Object().LocalToWorld());
        extrudedMesh->AddExtrusionFromLast(Object());
        length += distance;
    }
    lastPoint = position;
}

void Extruder::DropOldestSection() {
    const Vec3 oldest = extrusionSections.front().Position();
    extrusionSections.pop_front();
    extrudedMesh->RemoveExtrusionFromFirst();
    if (!extrusionSections.empty()) length -= Distance(oldest, extrusionSections.front().Position());
}

std::optional<ExtrudedSection> Extruder::GetNearestSection(Vec3 position) const {
    if (extrusionSections.empty()) return std::nullopt;
    return *std::ranges::min_element(extrusionSections, {}, [position](const ExtrudedSection& section) {
        return Distance(section.Position(), position);
    });
}

int Extruder::GetNearestSectionIndex(Vec3 position) const {
    const std::optional<ExtrudedSection> nearest = GetNearestSection(position);
    Require(nearest, "the trail has no section");
    return GetIndexOfSection(*nearest);
}

int Extruder::GetIndexOfSection(const ExtrudedSection& section) const {
    const auto found = std::ranges::find(extrusionSections, section);
    return found == extrusionSections.end() ? -1 : static_cast<int>(found - extrusionSections.begin());
}

void Extruder::DestroyAll() {
    extrusionSections.clear();
    if (extrudedMesh) extrudedMesh->Object().Destroy();
    Object().Destroy();
}

}  // namespace MeshOperations
