/*
 * Starts the dance, then cuts the rider loose from its parent.
 */
#include "race/player_animator.h"

void PlayerAnimator::SwitchToLevelEndAnim() {
    animator->SetEnabled(true);
    animator->SetTrigger(danceParam);
    Object().SetParent(nullptr);
    stick->SetActive(false);
    rail->SetActive(false);
}
