#pragma once

#include <functional>

#include "engine/core/asset.h"
#include "engine/system/haptics.h"

/// The haptics switch, and triggers that respect it and never come too close together.
class HapticSystem : public Asset {
public:
    static constexpr const char* HAPTICS_ACTIVE_KEY_PREF = "Haptics_Active";

    float iosRequestInterval = 0.1f;      ///< Game seconds between two haptics, anywhere but on Android.
    float androidRequestInterval = 0.5f;  ///< The same on Android.

    bool HapticsActive() const;
    void SetHapticsActive(bool active);

    /// Ignores both the switch and the interval.
    virtual void TriggerDefault() { Haptics::VibrateDevice(); }

    void TriggerVibrate() { HandleHapticTrigger(Haptics::Vibrate); }
    void TriggerSelection() { Haptic(HapticType::Selection); }
    void TriggerSuccess() { Haptic(HapticType::Success); }
    void TriggerWarning() { Haptic(HapticType::Warning); }
    void TriggerFailure() { Haptic(HapticType::Failure); }
    void TriggerLightImpact() { Haptic(HapticType::LightImpact); }
    void TriggerMediumImpact() { Haptic(HapticType::MediumImpact); }
    void TriggerHeavyImpact() { Haptic(HapticType::HeavyImpact); }
    void Haptic(HapticType type);

    /// Runs `action` and restarts the interval, if a haptic is allowed now.
    void HandleHapticTrigger(const std::function<void()>& action);
    bool CanTriggerHaptic() const;

private:
    double _lastRequestTime = 0;
};
