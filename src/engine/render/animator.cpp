/*
 * Keeps one state current and calls its pose with the time since it began, returning to the first
 * state when a timed one ends.
 */
#include "engine/render/animator.h"

#include "engine/core/time.h"

void Animator::SetTrigger(std::string_view trigger) {
    const auto state = std::ranges::find(states, trigger, &State::trigger);
    Require(state != states.end(), "the animator has no trigger \"{}\"", trigger);
    current = state - states.begin();
    elapsed = 0;
}

void Animator::OnFrame() {
    if (states.empty()) return;
    const State& state = states.at(current);
    elapsed += Time::Delta();

    const bool isOver = state.duration > 0 && elapsed >= state.duration;
    const float seconds = isOver ? state.duration : elapsed;
    // Reset before the pose runs, so that a trigger set from within the pose is kept.
    if (isOver) {
        current = 0;
        elapsed = 0;
    }
    if (state.pose) state.pose(seconds);
}
