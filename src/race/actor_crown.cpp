/*
 * Compares the two progress ratios and eases the crown's scale towards 1 or 0 each frame.
 */
#include "race/actor_crown.h"

#include "engine/core/time.h"

void ActorCrown::OnFrame() {
    const float playerLead = playerProgressionRatio.Value() - enemyProgressionRatio.Value();
    const bool leads = isPlayer ? playerLead > 0 : playerLead < 0;
    Object().SetLocalScale(Lerp(Object().LocalScale(), Vec3(leads ? 1 : 0), scaleSpeed * Time::Delta()));
}
