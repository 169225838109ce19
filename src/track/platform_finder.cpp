/*
 * Runs the sweep into a fixed buffer and reports a change of the nearest hit; a span returned
 * earlier shows the new contents.
 */
#include "track/platform_finder.h"

void PlatformFinder::OnPhysicsStep() {
    if (enableSearch) SearchForTargets();
}

std::span<const RaycastHit> PlatformFinder::SearchForTargets() {
    const Ray path{Object().Position(), Normalized(searchOffset)};
    hitCount = Physics::SphereCast(path, searchRadius, raycastResult, Length(searchOffset), targetLayerMask);
    if (HasTarget()) {
        SceneObject& nearest = raycastResult.front().collider->BodyObject();
        // The old target survives an empty sweep, so meeting the same object again raises nothing.
        if (std::exchange(firstTarget, nearest).Get() != &nearest) OnPlatformChanged.Raise(nearest);
    }
    return Targets();
}
