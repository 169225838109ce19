#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

class TweenState;

/// What a looping tween does at the end of each pass.
enum class Loop { Restart, Yoyo };

/// A handle to a change that plays over time; `Tweens` starts them. The tween plays whether or not a handle
/// is kept. An empty handle, or one whose tween has ended, does nothing.
///
///     Tweens::Scale(coin, Vec3(0), 0.3f).SetEase(Ease::OutBack).OnComplete(*this, [this] { ... });
class Tween {
public:
    static constexpr int kEndless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    /// Follows real time, whatever the time scale.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Plays `passes` times in all, or `kEndless`. There and back is two passes.
    Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
    /// Calls `callback` when the tween reaches its end, if `listener` is still there.
    Tween OnComplete(const Tracked& listener, std::function<void()> callback) const;

    /// False once the tween has completed, been killed or lost its owner.
    bool IsActive() const;
    /// Stops the tween where it stands.
    void Kill() const;
    /// Jumps to the end and calls the completion callbacks. An endless tween is only killed.
    void Complete() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

/// A tween made of others. It takes them over: they follow its clock and end with it.
///
///     Tweens::NewSequence(*this).Append(grow).Join(spin).Append(shrink).SetEase(Ease::OutBounce);
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Plays `tween` after everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Starts `tween` together with the one added last.
    Sequence Join(const Tween& tween) const;
    /// Starts `tween` at `seconds` into the sequence.
    Sequence Insert(float seconds, const Tween& tween) const;
};
