/*
 * Turns the running renderers into the submeshes that one camera needs. The constructor culls each
 * renderer by its bounds, lists its submeshes as opaque or blended if the camera sees them and as
 * casters if they shadow what it sees, and sorts the first two lists at the end. The casters stay
 * in the order of the renderers.
 */
#include "engine/render/gl/draw_list.h"

DrawList::DrawList(const Camera& camera, const Frustum& shadowSpace) {
    const Frustum frustum = camera.ViewFrustum();
    const Vec3 eye = camera.Eye();
    const Quat facing = camera.Facing();

    for (Renderer* renderer : Renderer::Running()) {
        if (!camera.cullingMask.Contains(renderer->Object().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        const bool seen = frustum.Touches(bounds);
        const bool casts = renderer->castsShadows && shadowSpace.Touches(bounds);
        if (!seen && !casts) continue;

        const Vec3 offset = bounds.Center() - eye;
        DrawItem item{.renderer = renderer,
                      .shape = renderer->ShapeSeenFrom(eye, facing),
                      .bounds = bounds,
                      .distance = Length(offset),
                      .reach = Length(glm::abs(offset) + bounds.Size() / 2.0f)};
        // A NaN among the keys would break the strict ordering that the sorts need.
        if (!std::isfinite(item.reach)) continue;

        const auto& materials = renderer->SharedMaterials();
        // The shorter list decides: 3 materials on a mesh of 2 submeshes give 2 items at most.
        for (; item.submesh < std::min(materials.size(), item.shape.mesh->SubmeshCount()); ++item.submesh) {
            item.material = materials[item.submesh].get();
            if (!item.material || !item.material->shader) continue;
            if (seen) (item.material->blend == Blend::Opaque ? opaque : blended).push_back(item);
            if (casts) casters.push_back(item);
        }
    }

    std::ranges::stable_sort(opaque, std::less(), &DrawItem::reach);
    std::ranges::stable_sort(blended, std::greater(), &DrawItem::distance);
}
