#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween.h"

/// The clock of one tween. What it changes is up to the subclass. Private to this folder.
class TweenState {
public:
    TweenState(const Tracked& owner, float passSeconds);
    virtual ~TweenState() = default;

    bool IsActive() const { return !ended && owner; }
    /// Whether it plays by itself, and not as part of a sequence.
    bool IsPlaying() const { return IsActive() && !inSequence; }
    bool IsOwnedBy(const Tracked& candidate) const { return owner.Get() == &candidate; }
    /// Of all passes together; infinite for an endless tween.
    double TotalSeconds() const;

    void Advance();
    void Kill() { ended = true; }
    void Complete();
    /// Shows the tween as it is `seconds` after its start. One that fails is logged and killed.
    void Seek(double seconds);

    Ease ease = kDefaultEase;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool unscaledTime = false;
    bool inSequence = false;
    Event<> completed;

protected:
    /// `progress` is eased, and may overshoot 0..1.
    virtual void Apply(float progress) = 0;

    double passSeconds;

private:
    float TimeInPass(double seconds) const;

    Ref<const Tracked> owner;
    double elapsed = 0;
    bool reachedEnd = false;
    bool ended = false;
};

/// Plays its steps along one timeline, forwards or, under an ease or a loop, backwards.
class SequenceState final : public TweenState {
public:
    explicit SequenceState(const Tracked& owner);

    double End() const { return passSeconds; }
    double LastStart() const { return lastStart; }
    void Insert(double start, std::shared_ptr<TweenState> tween);

private:
    struct Step {
        double start = 0;
        double end = 0;
        std::shared_ptr<TweenState> tween;
    };

    void Apply(float progress) override;

    std::vector<Step> steps;  ///< By start.
    double lastStart = 0;
    double playhead = 0;
};
