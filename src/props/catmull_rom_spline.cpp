#include "props/catmull_rom_spline.h"

#include <algorithm>

#include "engine/core/error.h"

namespace Ropes {

CatmullRomSpline::CatmullRomSpline(std::span<const float> values) : values(values) {
    Require(values.size() >= 3, "a smooth curve needs at least 3 points, and there are {}", values.size());
}

float CatmullRomSpline::GetValue(float position) const {
    const int last = static_cast<int>(values.size()) - 1;
    const float within = std::clamp(position, 0.0f, static_cast<float>(last));
    const int i = std::min(static_cast<int>(within), last - 1);
    const auto at = [&](int index) { return values[std::clamp(index, 0, last)]; };  // The ends repeat.
    return Interpolate(at(i - 1), at(i), at(i + 1), at(i + 2), within - static_cast<float>(i));
}

float CatmullRomSpline::Interpolate(float p0, float p1, float p2, float p3, float t) {
    const float m1 = (p2 - p0) / 2;
    const float m2 = (p3 - p1) / 2;
    return p1 + t * (m1 + t * (3 * (p2 - p1) - 2 * m1 - m2 + t * (2 * (p1 - p2) + m1 + m2)));
}

}  // namespace Ropes
