#pragma once

#include "drawing/spline_user_animator.h"
#include "engine/curves/spline_mesh.h"
#include "engine/tween/tween.h"

/// One side of a vehicle's wheel: a spline with a mesh along it.
class Rail : public Component {
public:
    Ref<::Spline> spline;
    Ref<SplineMesh> splineMesh;  ///< Its object, with everything below it, is what grows and shrinks.
    Ref<SplineUserAnimator> splineUserAnimator;
    float animDuration = 0.25f;
    Ease animEase = Ease::Linear;

    ::Spline& Spline() const { return *spline; }

    void AnimateMesh() { splineUserAnimator->Animate(); }
    /// Each of these kills the other, so a rail that is called back does not finish shrinking.
    Tween AnimateScaleUp() { return AnimateScale(0, 1); }
    Tween AnimateScaleDown() { return AnimateScale(1, 0); }

private:
    Tween AnimateScale(float from, float to);

    Tween scaleTween;
};
