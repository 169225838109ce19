/*
 * Runs two tweens side by side on the clip range of a spline user. Disabling or restarting
 * completes the running pair, which takes it to its end values.
 */
#include "drawing/spline_user_animator.h"

#include "engine/tween/tweens.h"

void SplineUserAnimator::OnCreate() {
    if (autoStartOnAwake) Animate();
}

void SplineUserAnimator::OnEnable() {
    if (autoStartOnEnable) Animate();
}

// A reveal cut off here shows its end state, not a half-drawn one.
void SplineUserAnimator::OnDisable() {
    animTween.Complete();
}

void SplineUserAnimator::Animate() {
    // In this order, a reveal that is cut short leaves the clip start where it would have ended.
    splineUser->SetClipFrom(clipFromStart);
    animTween.Complete();
    // Set after Complete, which would otherwise overwrite it with clipToEnd.
    splineUser->SetClipTo(clipToStart);
    animTween = Tweens::NewSequence(*splineUser).Join(AnimateClipFrom()).Join(AnimateClipTo());
}

Tween SplineUserAnimator::AnimateClipFrom() const {
    // The captures hold the spline user and not this component, so the tween reads nothing from
    // the animator as it runs.
    const auto get = [user = splineUser] { return static_cast<float>(user->ClipFrom()); };
    const auto set = [user = splineUser](float percent) { user->SetClipFrom(percent); };
    return Tweens::Number(*splineUser, get, set, clipFromEnd, clipFromDuration).SetEase(clipFromEase);
}

Tween SplineUserAnimator::AnimateClipTo() const {
    const auto get = [user = splineUser] { return static_cast<float>(user->ClipTo()); };
    const auto set = [user = splineUser](float percent) { user->SetClipTo(percent); };
    return Tweens::Number(*splineUser, get, set, clipToEnd, clipToDuration).SetEase(clipToEase);
}
