/*
 * Turns elapsed time into eased progress and hands that to Apply. Advance adds the frame's time
 * and calls Seek, which finds the place in the pass, applies it and, on first reaching the end,
 * raises `completed`. A sequence is itself such a tween: its Apply moves a playhead and calls Seek
 * on the steps it crosses.
 */
#include "engine/tween/tween_state.h"

#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

TweenState::TweenState(const Tracked& owner, float passSeconds)
    : passSeconds(std::max(passSeconds, 0.0f)), owner(owner) {
    // This tests the parameter, not the clamped member: a negative length has become 0, an
    // infinite one is refused.
    Require(std::isfinite(passSeconds), "a tween cannot last {} seconds", passSeconds);
}

double TweenState::TotalSeconds() const {
    return passes == Tween::kEndless ? std::numeric_limits<double>::infinity() : passSeconds * passes;
}

void TweenState::Advance() {
    elapsed += unscaledTime ? Time::RealDelta() : Time::Delta();
    Seek(elapsed);
}

void TweenState::Complete() {
    // A step that has reached its end already is only killed, so its callbacks do not run twice.
    if (IsActive() && passes != Tween::kEndless && !reachedEnd) Seek(TotalSeconds());
    Kill();
}

void TweenState::Seek(double seconds) {
    const bool finishes = seconds >= TotalSeconds() && !std::exchange(reachedEnd, true);
    try {
        Apply(Evaluate(ease, TimeInPass(seconds)));
    } catch (const std::exception& failure) {
        Log::Failure(owner.Get(), failure);
        Kill();
    }
    if (!finishes || !IsActive()) return;

    // A step of a sequence lives on, because the sequence may play it again.
    if (!inSequence) Kill();
    completed.Raise();
}

float TweenState::TimeInPass(double seconds) const {
    const bool yoyo = loop == Loop::Yoyo;
    // An even number of yoyo passes ends back at the start. A pass of no length must return here,
    // before the division.
    if (seconds >= TotalSeconds() || passSeconds == 0) return yoyo && passes % 2 == 0 ? 0 : 1;

    const double played = std::max(seconds, 0.0) / passSeconds;
    // With yoyo, 1.75 passes give 1 - |1.75 - 1| = 0.25, on the way back; with restart they give
    // 0.75.
    const double time = yoyo ? 1 - std::abs(std::fmod(played, 2) - 1) : std::fmod(played, 1);
    return static_cast<float>(time);
}

SequenceState::SequenceState(const Tracked& owner) : TweenState(owner, 0) {
    ease = Ease::Linear;
}

void SequenceState::Insert(double start, std::shared_ptr<TweenState> tween) {
    Require(tween->IsPlaying() && tween.get() != this, "a tween can be a step of one other sequence only");
    // The end is fixed here, so a step needs its loops set before it is added.
    const double end = start + tween->TotalSeconds();
    Require(start >= 0 && std::isfinite(end), "a step of a sequence must have a start and an end");

    tween->inSequence = true;
    // Steps with equal starts keep the order in which they were added.
    steps.insert(std::ranges::upper_bound(steps, start, {}, &Step::start), {start, end, std::move(tween)});
    lastStart = start;
    passSeconds = std::max(passSeconds, end);
}

// Every step that the playhead passed over is played, in the order of passing, so that each starts from
// what the one before it left, however long the frame was.
void SequenceState::Apply(float progress) {
    const double to = Clamp01(progress) * passSeconds;
    const double from = std::exchange(playhead, to);
    // A callback of a step may kill the sequence, add steps or move the playhead, so all three are
    // looked at again each time.
    for (std::size_t i = 0; i < steps.size() && IsActive() && playhead == to; ++i) {
        const Step& step = steps[from <= to ? i : steps.size() - 1 - i];
        const bool passedOver = step.start <= std::max(from, to) && step.end >= std::min(from, to);
        if (!passedOver || !step.tween->IsActive()) continue;
        // A step shorter than the frame still gets its exact end. Played backwards past its start,
        // it gets negative seconds, which TimeInPass raises to 0.
        step.tween->Seek(to >= step.end ? step.tween->TotalSeconds() : to - step.start);
    }
}
