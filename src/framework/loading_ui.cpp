/*
 * Shows the panel at once and hides it after a delay; both entry points stop running routines
 * first, so a new load cancels a pending hide.
 */
#include "framework/loading_ui.h"

namespace BrendixCore::Managers {

void LoadingUI::OnLoadingStarted() {
    StopAllRoutines();
    loadingPanel->SetActive(true);
    OnEnabled.Raise();
}

void LoadingUI::OnLoadingEnded() {
    StopAllRoutines();
    StartRoutine(HideAfterDelay());
}

Routine LoadingUI::HideAfterDelay() {
    // Read once, so that both sides of the wait agree even if the setting changes meanwhile.
    const bool freeze = freezeTimeOnDelay;
    if (freeze) Time::SetScale(0);
    co_await RealSeconds(loadingDelay);
    if (freeze) Time::SetScale(1);
    loadingPanel->SetActive(false);
    OnDisabled.Raise();
}

}  // namespace BrendixCore::Managers
