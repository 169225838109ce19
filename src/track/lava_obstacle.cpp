/*
 * Scales down a rail that stays in the lava, timing each rail on its own, and reports where it
 * burned.
 */
#include "track/lava_obstacle.h"

void LavaObstacle::OnActorStay(Collider& collider) {
    const auto rail = collider.Object().FindInParents<RailScaler>();
    if (!rail || !railsByTime[rail].TryRestart(burnPeriod)) return;
    rail->ScaleDown(downScaleAmount);
    OnBurning.Raise(rail->Object().Position());
}
