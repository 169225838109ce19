/*
 * Raises the general event, then the player's or, for anything without a PlayerActor above it, the
 * enemy's.
 */
#include "track/trap_balls.h"

#include "race/player_actor.h"

void TrapBalls::DropBalls(Collider& collider) const {
    OnDropBalls.Raise();
    if (collider.Object().FindInParents<PlayerActor>()) {
        OnPlayerDropped.Raise();
    } else {
        OnEnemyDropped.Raise();
    }
}
