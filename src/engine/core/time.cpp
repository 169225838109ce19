/*
 * Keeps game, real and physics time in one clock per run. `BeginFrame` moves game and real time
 * on, then `NextPhysicsStep` lets physics time catch up in fixed steps until it returns false.
 * While a step is open, `Now` and `Delta` answer for the step instead of the frame.
 */
#include "engine/core/time.h"

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Time {
namespace {

/// After a stall the game goes on from where it was rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
/// Keeps rounding from putting off a step that ends exactly with the frame.
constexpr double kStepTolerance = 1e-6;

struct Clock {
    double now = 0;
    double realNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
};

Clock& TheClock() {
    return Service<Clock>();
}

}  // namespace

double Now() {
    const Clock& clock = TheClock();
    return clock.inPhysicsStep ? clock.physicsNow : clock.now;
}

float Delta() {
    const Clock& clock = TheClock();
    return clock.inPhysicsStep ? clock.physicsStep : clock.delta;
}

double RealNow() {
    return TheClock().realNow;
}
float RealDelta() {
    return TheClock().realDelta;
}
std::int64_t Frame() {
    return TheClock().frame;
}
float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    // Zero is allowed and halts game time; a negative scale would run it backwards.
    Require(std::isfinite(scale) && scale >= 0, "the time scale cannot be {}", scale);
    TheClock().scale = scale;
}

float PhysicsStep() {
    return TheClock().physicsStep;
}

void SetPhysicsStep(float seconds) {
    // With a step of zero, `NextPhysicsStep` would never return false and `PhysicsStepFraction`
    // would divide by zero.
    Require(std::isfinite(seconds) && seconds > 0, "the physics step cannot be {}", seconds);
    TheClock().physicsStep = seconds;
}

std::int64_t PhysicsStepCount() {
    return TheClock().physicsSteps;
}

float PhysicsStepFraction() {
    const Clock& clock = TheClock();
    // With game time at 0.05, physics at 0.04 and a step of 0.02 this is 0.5. The tolerance can
    // let physics run slightly ahead, and the clamp turns that negative fraction into 0.
    return Clamp01(static_cast<float>(clock.now - clock.physicsNow) / clock.physicsStep);
}

void BeginFrame(float realSeconds) {
    Clock& clock = TheClock();
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // Only game time is capped: a stall of 0.5 s at scale 1 adds 0.1 s here but the full 0.5 s to
    // real time.
    clock.delta = std::min(realSeconds, kLongestFrame) * clock.scale;
    clock.now += clock.delta;
}

bool NextPhysicsStep() {
    Clock& clock = TheClock();
    // From zero, a frame of 0.05 s allows steps to 0.02 and 0.04; the remaining 0.01 s carries
    // over to the next frame. The call that returns false also clears the flag, so a loop that
    // stops early would leave `Now` on physics time.
    clock.inPhysicsStep = clock.physicsNow + clock.physicsStep <= clock.now + kStepTolerance;
    if (clock.inPhysicsStep) {
        clock.physicsNow += clock.physicsStep;
        ++clock.physicsSteps;
    }
    return clock.inPhysicsStep;
}

}  // namespace Time
