#pragma once

#include "audio/saved_switch.h"
#include "engine/core/asset.h"

namespace Brendix::Sounds {

/// The master sound switch, read and written straight through the preferences.
class SoundSystem : public Asset {
public:
    static constexpr const char* SOUNDS_ACTIVE_KEY_PREF = "Sounds_Active";

    bool SoundsActive() const { return SavedSwitch::IsOn(SOUNDS_ACTIVE_KEY_PREF); }
    void SetSoundsActive(bool active) { SavedSwitch::Set(SOUNDS_ACTIVE_KEY_PREF, active); }
    void ToggleSoundsActive() { SetSoundsActive(!SoundsActive()); }
};

}  // namespace Brendix::Sounds
