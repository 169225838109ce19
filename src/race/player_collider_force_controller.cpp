/*
 * Measures how deep a new drawing's colliders reach and scales both the push on the body and the
 * time the colliders stay off by that one ratio.
 */
#include "race/player_collider_force_controller.h"

namespace Brendix::Vortano {

void PlayerColliderForceController::OnCollidersCreated(const Draw::PathCollidersData& collidersData) {
    const float ratio = DepthRatio(collidersData.Colliders());
    // Has to come before the new routine starts, or it would stop that one too.
    StopAllRoutines();
    StartRoutine(SwitchOffFor(maxCollidersActivationDelay * ratio, collidersData.Colliders()));
    body->AddForce(forceDir * Lerp(minForce, maxForce, ratio), ForceMode::VelocityChange);
}

float PlayerColliderForceController::DepthRatio(const Colliders& colliders) const {
    const float groundY = railFinder->HasHit() ? railFinder->FirstHit().point.y : 0;
    const float laneX = rayPos->Position().x;
    std::optional<float> lowestY;
    for (const Ref<Collider>& collider : colliders) {
        const Vec3 position = collider->Object().Position();
        if (std::abs(position.x - laneX) >= horizontalCheckDistance) continue;
        if (!lowestY || position.y < *lowestY) lowestY = position.y;
    }
    // With the default distances, a lowest collider 0.875 below the ground gives 0.5: a delay of
    // 0.25 s and a force of 2.625.
    return lowestY ? InverseLerp(maxVerticalDistance, minVerticalDistance, *lowestY - groundY) : 0;
}

Routine PlayerColliderForceController::SwitchOffFor(float seconds, Colliders colliders) {
    for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
    co_await Seconds(seconds);
    // Done while the colliders are still off, so they come on only after the wheel or vehicle has
    // moved.
    if (railClearance) railClearance->Free();
    for (const Ref<Collider>& collider : colliders) {
        // A collider can be destroyed during the wait, so each reference is tested before use.
        if (collider) collider->SetEnabled(true);
    }
}

}  // namespace Brendix::Vortano
