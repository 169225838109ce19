#include "track/bouncer_animator.h"

#include "engine/tween/tweens.h"

void BouncerAnimator::OnCreate() {
    defaultScale = Object().LocalScale();
}

void BouncerAnimator::SwitchToBounceAnim() {
    SetTrigger(bounceTrigger);
    // A pulse returns to where it began, so it must not begin in the middle of another.
    pulse.Complete();
    pulse = Tweens::Scale(Object(), defaultScale * scaleUpFactor, scaleUpDuration)
                .SetEase(Ease::OutBounce)
                .SetLoops(2, Loop::Yoyo);
}
