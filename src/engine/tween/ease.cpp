#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace {

float OutBack(float time) {
    constexpr float kTension = 1.70158f;  // Puts the peak at 1.1.
    const float left = 1 - time;
    return 1 + left * left * (kTension - (kTension + 1) * left);
}

/// A ball that falls from a height of 1 in one unit of time, and keeps half its speed at each bounce.
float OutBounce(float time) {
    constexpr float kFallAndThreeBounces = 1 + 1 + 0.5f + 0.25f;
    float sinceApex = time * kFallAndThreeBounces;
    float speed = 1;
    while (sinceApex > speed) {
        sinceApex -= speed * 1.5f;
        speed /= 2;
    }
    return 1 - (speed * speed - sinceApex * sinceApex);
}

float OutElastic(float time) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * time) * std::cos(2 * kPi * time / kPeriod);
}

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutQuad: return time * (2 - time);
        case Ease::OutSine: return std::sin(time * kPi / 2);
        case Ease::OutBack: return OutBack(time);
        case Ease::OutBounce: return OutBounce(time);
        case Ease::OutElastic: return OutElastic(time);
    }
    return time;
}
