/*
 * Passes each call on a handle to the tween's shared state, if that still exists. Handles hold
 * weak pointers and lock them anew in each call, so an old handle is harmless. The setters return
 * a copy of the handle, which lets calls be chained.
 */
#include "engine/tween/tween.h"

#include "engine/core/error.h"
#include "engine/tween/tween_state.h"

namespace {

// The cast is unchecked: a Sequence handle must be made from a SequenceState, as NewSequence does.
std::shared_ptr<SequenceState> LockSequence(const std::weak_ptr<TweenState>& state) {
    return std::static_pointer_cast<SequenceState>(state.lock());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (const auto tween = state.lock()) tween->unscaledTime = unscaled;
    return *this;
}

Tween Tween::SetLoops(int passes, Loop loop) const {
    Require(passes > 0 || passes == kEndless, "a tween cannot play {} times", passes);
    if (const auto tween = state.lock()) {
        tween->passes = passes;
        tween->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(const Tracked& listener, std::function<void()> callback) const {
    if (const auto tween = state.lock()) tween->completed.Add(listener, std::move(callback));
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->Kill();
}

void Tween::Complete() const {
    if (const auto tween = state.lock()) tween->Complete();
}

Sequence Sequence::Append(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) {
        const auto sequence = LockSequence(state);
        // End is the latest end of all steps, not that of the last one added: after steps at 0..3
        // and 0..1, the next starts at 3.
        sequence->Insert(sequence->End(), tween.state.lock());
    }
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) {
        const auto sequence = LockSequence(state);
        // In an empty sequence LastStart is 0.
        sequence->Insert(sequence->LastStart(), tween.state.lock());
    }
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (IsActive() && tween.IsActive()) LockSequence(state)->Insert(seconds, tween.state.lock());
    return *this;
}
