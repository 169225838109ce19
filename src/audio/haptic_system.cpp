/*
 * Passes haptics through one gate that checks the switch and the time since the last one. The
 * kinds that use it share a single time stamp, so a selection can hold back a success that follows
 * too soon.
 */
#include "audio/haptic_system.h"

#include <cmath>

#include "audio/saved_switch.h"
#include "engine/core/time.h"
#include "engine/system/application.h"

bool HapticSystem::HapticsActive() const {
    return SavedSwitch::IsOn(HAPTICS_ACTIVE_KEY_PREF);
}

void HapticSystem::SetHapticsActive(bool active) {
    SavedSwitch::Set(HAPTICS_ACTIVE_KEY_PREF, active);
}

void HapticSystem::Haptic(HapticType type) {
    HandleHapticTrigger([type] { Haptics::Play(type); });
}

void HapticSystem::HandleHapticTrigger(const std::function<void()>& action) {
    if (!CanTriggerHaptic()) return;
    if (action) action();
    _lastRequestTime = Time::Now();
}

bool HapticSystem::CanTriggerHaptic() const {
    const bool onAndroid = Application::Platform() == RuntimePlatform::Android;
    const float interval = onAndroid ? androidRequestInterval : iosRequestInterval;
    // On Android, after a haptic at 10.0, a request at 10.4 is dropped and one at 10.6 passes. The
    // absolute value keeps a clock that has jumped far back from blocking haptics until it catches
    // up.
    return HapticsActive() && std::abs(Time::Now() - _lastRequestTime) > interval;
}
