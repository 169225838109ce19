#pragma once

#include <functional>

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// Vibration, on a device that has a motor. A new request cuts short the one before.
namespace Haptics {

/// The device's own long buzz.
void VibrateDevice();
/// A short plain buzz.
void Vibrate();
void Play(HapticType type);

// For the engine's loop.

/// Runs a motor at a strength from 0 to 1, without waiting for it.
using Motor = std::function<void(float strength, float seconds)>;

/// The machine's own motor. It is looked for at its first use, and does nothing if there is none.
Motor DeviceMotor();
/// Until a motor is set nothing vibrates.
void SetMotor(Motor motor);
/// Starts the pulses that are due.
void Update();

}  // namespace Haptics
