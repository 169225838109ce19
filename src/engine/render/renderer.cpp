/*
 * Holds each renderer's materials and the one list of enabled renderers that cameras read.
 * Enabling appends to that list and disabling moves its last entry into the gap, so its order
 * changes as renderers leave.
 */
#include "engine/render/renderer.h"

#include "engine/core/service.h"

namespace {

/// There are thousands, so each knows its place and leaves without a search.
struct RunningRenderers {
    std::vector<Renderer*> all;
};

}  // namespace

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> values) {
    materials = std::move(values);
    ownsMaterial = false;
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
    ownsMaterial = false;
}

const MaterialPtr& Renderer::OwnMaterial() {
    if (!ownsMaterial) SetOwnMaterial(SharedMaterial() ? SharedMaterial()->Copy() : Material::Lit());
    return materials.front();
}

void Renderer::SetOwnMaterial(MaterialPtr material) {
    SetSharedMaterial(std::move(material));
    // Set after the shared setter, which clears the flag. A null leaves it false, so the next
    // OwnMaterial makes a new one.
    ownsMaterial = materials.front() != nullptr;
}

const std::vector<Renderer*>& Renderer::Running() {
    return Service<RunningRenderers>().all;
}

void Renderer::OnEnable() {
    auto& all = Service<RunningRenderers>().all;
    runningIndex = all.size();
    all.push_back(this);
}

void Renderer::OnDisable() {
    auto& all = Service<RunningRenderers>().all;
    if (runningIndex >= all.size() || all[runningIndex] != this) return;  // An override of OnEnable threw.
    // When A leaves A, B, C, C takes index 0 and the list becomes C, B.
    all.back()->runningIndex = runningIndex;
    all[runningIndex] = all.back();
    all.pop_back();
}
