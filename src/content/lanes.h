#pragma once

#include "engine/core/math.h"

/// The world x of the two lanes. The camera is on the +x side, so the player races in front.
inline constexpr float kPlayerLane = 0;
inline constexpr float kRivalLane = -3.3f;
inline constexpr float kLaneWidth = 2.8f;

/// A straight stretch of a lane's surface, in its platform's space.
struct Stretch {
    Vec3 from;
    Vec3 to;

    float Length() const { return to.z - from.z; }
    Vec3 Middle() const { return (from + to) / 2.0f; }
    Vec3 At(float fraction) const { return Lerp(from, to, fraction); }
    bool IsLevel() const { return from.y == to.y; }
};
