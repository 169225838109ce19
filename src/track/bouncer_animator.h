#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/animator.h"
#include "engine/tween/tween.h"

/// Makes a bouncer swell and settle when it throws a vehicle.
class BouncerAnimator : public Component {
public:
    Ref<Animator> animator;
    float scaleUpFactor = 1.35f;
    float scaleUpDuration = 0.3f;  ///< Seconds for each half of the pulse.
    std::string bounceTrigger;

    void SetTrigger(const std::string& trigger) const { animator->SetTrigger(trigger); }
    void SwitchToBounceAnim();

protected:
    void OnCreate() override;

private:
    Vec3 defaultScale{1};
    Tween pulse;
};
