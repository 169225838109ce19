/*
 * One game second after the main scene's first frame, the banner and the mini-video slot open; the
 * start of a race closes the slot and reports the level.
 */
#include "monetization/main_scene_ad.h"

#include "framework/behaviour_ext.h"
#include "framework/level_save_manager.h"
#include "monetization/zarn_ads_manager.h"

namespace {

constexpr float kHomeAdsDelay = 1;  // Game seconds.

}  // namespace

void MainSceneAd::OnGameStart() {
    ZarnAdsManager::instance->hideZarnPushItem();
    ZarnAdsManager::OnLevelStart(BrendixCore::LevelSaveManager::GetLevelNumber(1));
}

void MainSceneAd::OnCreate() {
    instance = this;
}

void MainSceneAd::OnFirstFrame() {
    BehaviourExt::InvokeAfter(*this, kHomeAdsDelay, ShowHomeAds);
}

void MainSceneAd::ShowHomeAds() {
    ZarnAdsManager::showBanner();
    ZarnAdsManager::instance->showZarnPushItem();
    // The flag outlives the scene, so coming back to it in the same run reports no second home
    // screen.
    if (isFirstTimeLoadMainScene) {
        ZarnAdsManager::OnHome();
        isFirstTimeLoadMainScene = false;
    }
}
