#pragma once

#include <vector>

#include "audio/haptic_system.h"
#include "audio/sound_system.h"
#include "engine/ui/ui_rect.h"

namespace Brendix::UI {

/// The drop-down with the sound and haptics switches and the channel's two legal pages.
class SettingsPanel : public Component {
public:
    Ref<HapticSystem> hapticSystem;
    Ref<Sounds::SoundSystem> soundSystem;
    Ref<UiRect> hapticsOffImage;
    Ref<UiRect> soundsOffImage;

    Ref<UiRect> expandPanel;           ///< Unfolds vertically about its pivot.
    float expandPanelDuration = 0.4f;  ///< Game seconds, as are the other durations.
    Ref<UiRect> settingsButton;  ///< Upright while the panel is open, and half a turn round while closed.
    float settingsButtonDuration = 0.3f;
    std::vector<Ref<UiRect>> expandItems;
    float itemScaleDuration = 0.4f;
    bool isPanelOpen = false;

    void ToggleHaptics();
    void ToggleSounds();
    void ToggleSettingsPanel();
    void PrivacyBtnClick();
    void UserBtnClick();

private:
    void OnCreate() override;

    void ShowHapticsSwitch();
    void ApplySoundSwitch();
    void AnimatePanel();
};

}  // namespace Brendix::UI
