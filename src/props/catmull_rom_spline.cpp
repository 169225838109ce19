/*
 * Runs a smooth curve through evenly spaced values, with one cubic for each gap between
 * neighbours. `GetValue` works out a single position, `Sample` a whole row of them. Only a view of
 * the values is held, so they must outlive the curve, and a change to them shows in the next call.
 */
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
    // The end belongs to the last piece: with 4 values, position 3 gives i = 2 and t = 1, which
    // yields the fourth value.
    const int i = std::min(static_cast<int>(within), last - 1);
    const auto at = [&](int index) { return values[std::clamp(index, 0, last)]; };  // The ends repeat.
    return Interpolate(at(i - 1), at(i), at(i + 1), at(i + 2), within - static_cast<float>(i));
}

// Works out each piece's cubic once for all its positions, in the very sums that `Interpolate` does.
void CatmullRomSpline::Sample(int perValue, std::span<float> out) const {
    Require(perValue >= 1, "a curve is sampled at least once a value, not {} times", perValue);
    const int last = static_cast<int>(values.size()) - 1;
    const auto at = [&](int index) { return values[std::clamp(index, 0, last)]; };
    const float step = static_cast<float>(perValue);
    for (int piece = 0, k = 0; piece < last && k < static_cast<int>(out.size()); ++piece) {
        const float p0 = at(piece - 1), p1 = at(piece), p2 = at(piece + 1), p3 = at(piece + 2);
        const float m1 = (p2 - p0) / 2;
        const float m2 = (p3 - p1) / 2;
        // A change to these sums has to be made in `Interpolate` too, or the two methods drift
        // apart.
        const float square = 3 * (p2 - p1) - 2 * m1 - m2;
        const float cube = 2 * (p1 - p2) + m1 + m2;
        // The last piece takes every position to the end, as the curve holds them within its row.
        const int size = static_cast<int>(out.size());
        // With 3 values and `perValue` 4, piece 0 fills k = 0 to 3 and piece 1 all the rest.
        const int end = piece == last - 1 ? size : std::min((piece + 1) * perValue, size);
        for (; k < end; ++k) {
            // In that example k = 10 gives min(2.5, 2) - 1 = 1, so the third value repeats past
            // the end.
            const float t =
                std::min(static_cast<float>(k) / step, static_cast<float>(last)) - static_cast<float>(piece);
            out[k] = p1 + t * (m1 + t * (square + t * cube));
        }
    }
}

float CatmullRomSpline::Interpolate(float p0, float p1, float p2, float p3, float t) {
    // The slope at a value is half the difference of its two neighbours. For 0, 1, 4, 9 the slopes
    // are 2 and 4, and t = 0.5 gives 2.25.
    const float m1 = (p2 - p0) / 2;
    const float m2 = (p3 - p1) / 2;
    return p1 + t * (m1 + t * (3 * (p2 - p1) - 2 * m1 - m2 + t * (2 * (p1 - p2) + m1 + m2)));
}

}  // namespace Ropes
