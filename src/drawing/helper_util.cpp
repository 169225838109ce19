/*
 * Counts the whole steps that fit a length, and uses that count to fill long gaps between points.
 */
#include "drawing/helper_util.h"

#include "engine/core/error.h"

namespace Brendix::Draw::HelperUtil {
namespace {

constexpr float kMostSteps = 100'000;

void RequirePositive(float spacing) {
    Require(spacing > 0, "the spacing must be greater than 0, but is {}", spacing);
}

}  // namespace

int CountSteps(float length, float spacing) {
    RequirePositive(spacing);
    const float steps = length / spacing;
    // Checked before the cast, since casting a float too large for an int is undefined.
    Require(steps <= kMostSteps, "a spacing of {} is too small for a length of {}", spacing, length);
    return static_cast<int>(steps);
}

std::vector<Vec3> ReorganizePoints(std::span<const Vec3> points, float spacing) {
    RequirePositive(spacing);
    std::vector<Vec3> result;
    result.reserve(points.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        result.push_back(points[i]);
        const Vec3 gap = points[i + 1] - points[i];
        if (Length(gap) <= spacing) continue;
        const Vec3 step = Normalized(gap) * spacing;
        // A gap of 1 with a spacing of 0.3 gets points at 0.3, 0.6 and 0.9; a gap of 2 with a
        // spacing of 1 also gets one on its end.
        for (int j = 1, count = CountSteps(Length(gap), spacing); j <= count; ++j) {
            result.push_back(points[i] + step * static_cast<float>(j));
        }
    }
    return result;
}

}  // namespace Brendix::Draw::HelperUtil
