/*
 * Drives started routines from wait to wait. Resume runs one until it awaits a Wait, which calls
 * Suspend to record where to go on and when; the two passes then pick the routines that are due.
 * Ended ones stay listed until the next ResumeDue, so indexes hold during a pass.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

void RoutineState::End() {
    ended = true;
    // A running coroutine must not be destroyed, so Resume repeats this call once control is back.
    if (executing) return;
    wait.reset();
    routine.reset();
}

std::shared_ptr<RoutineState> RoutineRunner::Add(const Tracked& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    // Nothing runs yet: this yields the coroutine's start, with a no-op as its caller, so that
    // finishing returns control to Resume.
    state->resumeAt = state->routine.emplace(std::move(routine)).await_suspend(std::noop_coroutine());
    routines.push_back(state);
    return state;
}

void RoutineRunner::Resume(RoutineState& state) {
    // A routine may resume another from within, so the outer one is put back afterwards.
    RoutineState* const outer = std::exchange(executing, &state);
    state.executing = true;
    state.resumeAt.resume();
    state.executing = false;
    executing = outer;

    if (state.routine->await_ready()) {
        state.ended = true;
        try {
            state.routine->await_resume();
        } catch (const std::exception& failure) {
            Log::Failure(state.owner.Get(), failure);
        }
    }
    if (state.ended) state.End();
}

void RoutineRunner::ResumeDue() {
    std::erase_if(routines, [](const auto& state) { return state->ended; });
    // The count is fixed first, so routines added during the pass wait for a later one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (state.ended || state.wait->IsEndOfFrame() || state.waitFrame == Time::Frame()) continue;
        try {
            if (state.wait->IsOver() && !state.ended) Resume(state);
        } catch (const std::exception& failure) {
            Log::Failure(state.owner.Get(), failure);
            state.End();
        }
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& state = *routines[i];
        if (!state.ended && state.wait->IsEndOfFrame()) Resume(state);
    }
}

void RoutineRunner::Suspend(std::coroutine_handle<> coroutine, const Wait& wait) {
    executing->resumeAt = coroutine;
    executing->wait = wait;
    executing->waitFrame = Time::Frame();
}
