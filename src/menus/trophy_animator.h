#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

/// Makes a trophy squash, then stretch while it spins and hops. Durations are game seconds.
class TrophyAnimator : public Component {
public:
    Ref<SceneObject> trophyPivot;

    Vec3 downScale{0, 0.2f, 0};
    float downScaleDuration = 0.35f;
    Ease downScaleEase = Ease::OutSine;

    Vec3 upScale{1.25f};
    float upScaleDuration = 0.35f;  ///< Also that of the settling afterwards.
    Ease upScaleEase = Ease::OutBounce;

    float rotateDuration = 0.7f;
    float rotateAmount = 720;  ///< Degrees about the trophy's own up axis.
    Ease rotateEase = Ease::OutBack;

    float jumpDistance = 1;     ///< In the units of the trophy's parent.
    float jumpDuration = 0.5f;  ///< Each way.
    Ease jumpEase = Ease::OutBack;
    Ease jumpBackEase = Ease::OutBounce;

    Event<> OnAnimated;  ///< Raised as the animation starts.

    void Animate();
};
