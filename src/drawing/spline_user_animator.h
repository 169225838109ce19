#pragma once

#include "engine/curves/spline_user.h"
#include "engine/tween/tween.h"

/// Reveals what follows a spline by tweening both ends of its clip range. By default the shape grows from
/// its first end to its other.
class SplineUserAnimator : public Component {
public:
    bool autoStartOnAwake = false;
    bool autoStartOnEnable = false;
    Ref<SplineUser> splineUser;

    float clipFromStart = 0;
    float clipFromEnd = 0;
    float clipFromDuration = 0.25f;  ///< Seconds.
    Ease clipFromEase = Ease::OutSine;

    float clipToStart = 0;
    float clipToEnd = 1;
    float clipToDuration = 0.25f;  ///< Seconds.
    Ease clipToEase = Ease::OutSine;

    void Animate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween AnimateClipFrom() const;
    Tween AnimateClipTo() const;

    Tween animTween;
};
