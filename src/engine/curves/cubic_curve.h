#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// One bezier segment: it leaves `from` towards `fromControl` and reaches `to` coming from `toControl`.
struct CubicCurve {
    Vec3 from;
    Vec3 fromControl;
    Vec3 toControl;
    Vec3 to;

    /// The point at `t`, from 0 to 1.
    Vec3 At(float t) const;
    /// Appends closely spaced points that follow the curve after `start`, up to and including `end`.
    void Trace(std::vector<Vec3>& polyline, float start = 0, float end = 1) const;
};

/// The curve from `points[index]` to the next point that joins its neighbours without a corner. Its controls
/// reach `controlLength` of the way between the two, so uneven spacing cannot make it overshoot.
CubicCurve SmoothCurve(std::span<const Vec3> points, std::size_t index, float controlLength,
                       bool closed = false);

float PolylineLength(std::span<const Vec3> polyline);
