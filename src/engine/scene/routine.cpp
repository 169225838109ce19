/*
 * Builds the waits, judges when they are over, and backs the handle that stops a routine. Awaiting
 * a wait hands it to the RoutineRunner, which resumes the coroutine later.
 */
#include "engine/scene/routine.h"

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/routine_runner.h"

namespace {

/// Keeps rounding from adding a frame to a wait that ends exactly with one.
constexpr double kTolerance = 1e-6;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> coroutine) const {
    Service<RoutineRunner>().Suspend(coroutine, *this);
}

bool Wait::IsOver() const {
    switch (kind) {
        case Kind::GameTime: return Time::Now() + kTolerance >= until;
        case Kind::RealTime: return Time::RealNow() + kTolerance >= until;
        case Kind::Condition: return condition();
        default: return true;
    }
}

Wait Seconds(float gameSeconds) {
    return Wait(Wait::Kind::GameTime, Time::Now() + gameSeconds);
}

Wait RealSeconds(float realSeconds) {
    return Wait(Wait::Kind::RealTime, Time::RealNow() + realSeconds);
}

Wait NextFrame() {
    // Over at once by the clock, but the runner passes over a wait begun in the current frame, so
    // it lasts until the next.
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    // The runner may still hold a routine that has ended, so a live state alone is not enough.
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = state.lock()) routine->End();
}
