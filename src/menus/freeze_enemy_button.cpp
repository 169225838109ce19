/*
 * Asks for a video each frame while the lead exceeds the limit, and stops asking once the button
 * shows.
 */
#include "menus/freeze_enemy_button.h"

#include "monetization/zarn_ads_manager.h"

void FreezeEnemyButton::OnFrame() {
    const bool rivalLeads = enemyPos.Value().z - playerPos.Value().z > maxDistanceToPlayer;
    if (!rivalLeads || buttonPivot->IsActive()) return;
    buttonPivot->SetActive(
        ZarnAdsManager::isRewardedAvailableImmediately_event(ZarnAdsManager::upgrade_dj_mfzs));
}
