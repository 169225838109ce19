/*
 * Blends a rail's extent and template score into one grip value, then puts the matching shared
 * material on the holder's colliders.
 */
#include "race/rail_friction_recognizer.h"

#include "engine/core/bounds.h"

namespace {

float Extent(const std::vector<Vec3>& points) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return std::max(bounds.Size().x, bounds.Size().y);
}

}  // namespace

void RailFrictionRecognizer::UpdateRailFriction() {
    const Ref<Rail> current = railHolder->GetRail();
    // The rail is recorded only past this check, so one that arrives before the templates is tried
    // again on the next step.
    if (!current || current == rail || !slipperyPointRecognizer->IsReady()) return;
    rail = current;

    const std::vector<Vec3>& points = rail->Spline().LocalPoints();
    const float size = InverseLerp(0, maxLength, Extent(points));
    const float score = slipperyPointRecognizer->Classify(points);
    // An extent of 0.75 gives size 0.5; with a score of 0.4 the blend is 0.425, times 1.3 about
    // 0.55, which is enough for high friction.
    frictionPercent = Clamp01(frictionMultiplier * std::lerp(size, score, frictionShapeRatioOverLength));
    if (log) Log::Info("Friction : {}, FrictionClassifyPercent : {}", frictionPercent, score);
    UpdateCollidersFriction();
}

void RailFrictionRecognizer::UpdateCollidersFriction() {
    const bool slips = frictionPercent < minPercentForHighFriction;
    for (const Ref<Collider>& collider : railHolder->GetColliders()) {
        collider->SetSharedMaterial(slips ? slipperyRailMaterial : highFrictionRailMaterial);
    }
}
