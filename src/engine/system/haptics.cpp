/*
 * Plays vibration patterns as a queue of pulses that the engine's loop works through. A request
 * replaces the queue and starts its first pulse at once through `Update`. Later calls of `Update`
 * start at most one pulse each, when its time has come.
 */
#include "engine/system/haptics.h"

#include <deque>

#include "engine/core/service.h"
#include "engine/core/time.h"

namespace Haptics {
namespace {

/// Real seconds of rest between two pulses of a pattern.
constexpr float kGap = 0.06f;

struct Pulse {
    float strength = 0;
    float seconds = 0;
};
using Pattern = std::deque<Pulse>;

struct Player {
    Motor motor;
    Pattern waiting;
    double nextPulseTime = 0;
};

Pattern PatternOf(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {{0.25f, 0.015f}};
        case HapticType::Success: return {{0.4f, 0.03f}, {0.9f, 0.06f}};
        case HapticType::Warning: return {{0.9f, 0.06f}, {0.5f, 0.04f}};
        case HapticType::Failure: return {{0.7f, 0.04f}, {0.7f, 0.04f}, {1, 0.09f}};
        case HapticType::LightImpact: return {{0.35f, 0.025f}};
        case HapticType::MediumImpact: return {{0.65f, 0.045f}};
        case HapticType::HeavyImpact: return {{1, 0.075f}};
    }
    return {};
}

void Start(Pattern pattern) {
    Player& player = Service<Player>();
    // Without a motor nothing may be queued, for `Update` calls the motor unchecked.
    if (!player.motor) return;
    player.waiting = std::move(pattern);
    player.nextPulseTime = Time::RealNow();
    Update();
}

}  // namespace

void VibrateDevice() {
    Start({{1, 0.4f}});
}

void Vibrate() {
    Start({{0.8f, 0.1f}});
}

void Play(HapticType type) {
    Start(PatternOf(type));
}

void SetMotor(Motor motor) {
    // Replaces the whole player, so pulses still waiting for the old motor are dropped.
    Service<Player>() = {.motor = std::move(motor)};
}

void Update() {
    Player& player = Service<Player>();
    if (player.waiting.empty() || Time::RealNow() < player.nextPulseTime) return;
    const Pulse pulse = player.waiting.front();
    player.waiting.pop_front();
    // Counted from the actual start, so a late frame does not shorten the rest. The second pulse
    // of `Success` is due 0.03 + 0.06 = 0.09 seconds after the first.
    player.nextPulseTime = Time::RealNow() + pulse.seconds + kGap;
    player.motor(pulse.strength, pulse.seconds);
}

}  // namespace Haptics
