/*
 * Announces and animates a pickup by whatever triggers it, then raises the two paying events only
 * if the collider belongs to a player.
 */
#include "track/coin_collectable.h"

#include "engine/tween/tweens.h"
#include "race/player_actor.h"

void CoinCollectable::OnPlayerTriggered(Collider& collider) {
    const bool isPlayer = collider.Object().FindInParents<PlayerActor>() != nullptr;
    OnCollected.Raise();
    PlayCollectAnimation();
    if (!isPlayer) return;
    OnPlayerCollected.Raise();
    CoinIncreasePosEvent->Raise(Object().Position());
}

void CoinCollectable::PlayCollectAnimation() {
    // By default this is 0.5 seconds of swelling and 0.5 of shrinking, one after the other.
    Tweens::NewSequence(Object())
        .Append(Tweens::Scale(Object(), {1, scaleUpFactor, scaleUpFactor}, scaleUpDuration))
        .Append(Tweens::Scale(Object(), Vec3(0), scaleDownDuration))
        .SetEase(Ease::OutBounce);
}
