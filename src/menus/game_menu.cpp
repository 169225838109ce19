/*
 * Ends a level: a win and a game over each fill a Result, and HandleResult takes both along one
 * path. It starts the delayed opening of the panel, reports the result, schedules an interstitial
 * and decides whether the rewarded button shows. The opening runs as a routine, so the other steps
 * do not wait for it.
 */
#include "menus/game_menu.h"

#include "engine/tween/tweens.h"
#include "framework/behaviour_ext.h"
#include "monetization/zarn_ads_manager.h"

namespace Brendix::UI {

namespace {

/// The interstitial comes this many game seconds, plus the length of the scale-in, after the result.
constexpr float kInterstitialDelay = 0.5f;

}  // namespace

/// All that differs between a win and a game over.
struct GameMenu::Result {
    bool passed;
    Ref<SceneObject> panel;
    // In real seconds, so the panel opens even while game time stands still.
    float openDelay;
    float openDuration;
    const char* interstitialPlace;
    Ref<SceneObject> rewardedButton;
    const char* rewardedPlace;
};

void GameMenu::OnGameWin() {
    HandleResult({.passed = true,
                  .panel = winPanel,
                  .openDelay = winPanelOpenDelay,
                  .openDuration = winPanelOpenDuration,
                  .interstitialPlace = ZarnAdsManager::activity_win,
                  .rewardedButton = winRVBtn,
                  .rewardedPlace = ZarnAdsManager::double_mfzs});
}

void GameMenu::OnGameOver() {
    HandleResult({.passed = false,
                  .panel = gameOverPanel,
                  .openDelay = failPanelOpenDelay,
                  .openDuration = failPanelOpenDuration,
                  .interstitialPlace = ZarnAdsManager::activity_fail,
                  .rewardedButton = failRVBtn,
                  .rewardedPlace = ZarnAdsManager::pass_mfzs});
}

void GameMenu::ShowInterstitial(const std::string& place) {
    ZarnAdsManager::showInterstitial(place);
}

void GameMenu::HideOriginAds() {
    ZarnAdsManager::hideOriginAds();
}

void GameMenu::OnEnable() {
    ListenWhileEnabled(gameStateEvents->OnWin, &GameMenu::OnGameWin);
    ListenWhileEnabled(gameStateEvents->OnGameOver, &GameMenu::OnGameOver);
}

void GameMenu::HandleResult(const Result& result) {
    // The first result wins: a game over that follows a win is ignored, as is a repeated event.
    if (std::exchange(_gameFinished, true)) return;

    StartRoutine(OpenPanelDelayed(result.panel, result.openDelay, result.openDuration));
    ReportResult(result.passed);
    // With an openDuration of 1 the interstitial comes after 1.5 seconds; openDelay is not part of
    // the sum. The place is copied, since result is gone by then.
    BehaviourExt::InvokeAfter(*this, result.openDuration + kInterstitialDelay,
                              [this, place = result.interstitialPlace] { ShowInterstitial(place); });
    // Cleared only after ReportResult, which passes the flag on.
    useFreezeEnemy = false;
    // Availability is asked once, at the result, so a video that becomes ready later does not
    // bring the button up.
    result.rewardedButton->SetActive(
        ZarnAdsManager::isRewardedAvailableImmediately_event(result.rewardedPlace));
}

void GameMenu::ReportResult(bool passed) {
    const int level = levelSystem->CurrentLevelNumber();
    if (passed) {
        ZarnAdsManager::OnLevelWin(level);
    } else {
        ZarnAdsManager::OnLevelFail(level);
    }
    ZarnAdsManager::OnSelf_inGame(level, useFreezeEnemy, passed);
}

// Takes its values separately and by copy, because the Result is a temporary that ends before the
// wait does.
Routine GameMenu::OpenPanelDelayed(Ref<SceneObject> panel, float delay, float duration) {
    co_await RealSeconds(delay);
    OpenPanel(*panel, duration);
}

void GameMenu::OpenPanel(SceneObject& panel, float duration) {
    // Keeps one panel open at a time; on the first opening there is none to close.
    if (_activePanel) _activePanel->SetActive(false);
    _activePanel = panel;
    panel.SetActive(true);
    AnimatePanel(panel, duration);
    ZarnAdsManager::instance->showOriginAds(false);
}

void GameMenu::AnimatePanel(SceneObject& panel, float duration) const {
    // Starts at full width and no height, so the panel unfolds vertically. The elastic ease
    // overshoots the full size before it settles.
    panel.SetLocalScale({1, 0, 0});
    Tweens::Scale(panel, Vec3(1), duration).SetEase(Ease::OutElastic).SetUnscaledTime(useUnscaledDeltaTime);
}

}  // namespace Brendix::UI
