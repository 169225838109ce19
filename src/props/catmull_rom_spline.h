#pragma once

#include <span>

namespace Ropes {

/// A smooth curve through a row of numbers, which stay the caller's to rewrite.
class CatmullRomSpline {
public:
    /// Throws for fewer than three values.
    explicit CatmullRomSpline(std::span<const float> values);

    /// `position` counts in values, and is held within the row.
    float GetValue(float position) const;
    /// Fills `out` with the values at every `1 / perValue` of a position from 0, the same as `GetValue`
    /// gives.
    void Sample(int perValue, std::span<float> out) const;

private:
    static float Interpolate(float p0, float p1, float p2, float p3, float t);

    std::span<const float> values;
};

}  // namespace Ropes
