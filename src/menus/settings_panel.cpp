/*
 * Flips the haptics and sound settings and folds the panel in and out. Each toggle changes its
 * system first, then redraws the switch from what that system reports, so the picture can't drift
 * from the setting.
 */
#include "menus/settings_panel.h"

#include "engine/sound/audio_listener.h"
#include "engine/tween/tweens.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/channel_sdk.h"

namespace Brendix::UI {

void SettingsPanel::ToggleHaptics() {
    hapticSystem->SetHapticsActive(!hapticSystem->HapticsActive());
    ShowHapticsSwitch();
}

void SettingsPanel::ToggleSounds() {
    soundSystem->ToggleSoundsActive();
    ApplySoundSwitch();
}

void SettingsPanel::ToggleSettingsPanel() {
    isPanelOpen = !isPanelOpen;
    AnimatePanel();
    if (isPanelOpen) {
        // The native ad shows only with the open panel, and the push item gives way to it until
        // the panel closes.
        ZarnAdsManager::instance->showOriginAds(false);
        ZarnPushItem::HideCurrentZarnPushItem();
    } else {
        ZarnAdsManager::hideOriginAds();
        ZarnPushItem::ShowCurrentZarnPushItem();
    }
}

void SettingsPanel::PrivacyBtnClick() {
    ChannelSdk::Current().OpenPrivacyPolicy();
}

void SettingsPanel::UserBtnClick() {
    ChannelSdk::Current().OpenUserAgreement();
}

void SettingsPanel::OnCreate() {
    // Brings the pictures, the volume and the fold into line with the current state before any
    // click.
    ShowHapticsSwitch();
    ApplySoundSwitch();
    AnimatePanel();
}

void SettingsPanel::ShowHapticsSwitch() {
    hapticsOffImage->Object().SetActive(!hapticSystem->HapticsActive());
}

void SettingsPanel::ApplySoundSwitch() {
    const bool on = soundSystem->SoundsActive();
    soundsOffImage->Object().SetActive(!on);
    // The listener's volume silences everything it hears, whatever plays it.
    AudioListener::SetVolume(on ? 1 : 0);
}

void SettingsPanel::AnimatePanel() {
    const float openness = isPanelOpen ? 1 : 0;
    Tweens::RotateLocal(settingsButton->Object(), Euler(0, 0, isPanelOpen ? 0 : 180), settingsButtonDuration);
    // Only y changes, so the panel folds flat while keeping its width.
    Tweens::Scale(expandPanel->Object(), {1, openness, 1}, expandPanelDuration);
    for (const Ref<UiRect>& item : expandItems)
        Tweens::Scale(item->Object(), Vec3(openness), itemScaleDuration);
}

}  // namespace Brendix::UI
