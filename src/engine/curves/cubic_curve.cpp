/*
 * Evaluates cubic bezier segments, turns them into polylines and derives smooth ones from a row of
 * points.
 */
#include "engine/curves/cubic_curve.h"

namespace {

constexpr float kTraceStep = 0.02f;  // World units.
constexpr float kMostTraceSteps = 256;

}  // namespace

Vec3 CubicCurve::At(float t) const {
    // As offsets from the start, so that a curve without extent gives exactly its one point.
    const float u = 1 - t;
    return from + (fromControl - from) * (3 * u * u * t) + (toControl - from) * (3 * u * t * t) +
           (to - from) * (t * t * t);
}

void CubicCurve::Trace(std::vector<Vec3>& polyline, float start, float end) const {
    // Steps follow the straight distance between the ends, not the curve's length: 1 unit gives 50
    // steps, and beyond 5.12 units the cap holds. Coinciding ends give none, leaving just the end
    // point.
    const float wanted = std::ceil(Distance(from, to) * (end - start) / kTraceStep);
    // Capped while still a float, as converting one too large for an int is undefined.
    const int steps = static_cast<int>(wanted < kMostTraceSteps ? wanted : kMostTraceSteps);
    for (int i = 1; i < steps; ++i) {
        polyline.push_back(At(Lerp(start, end, static_cast<float>(i) / static_cast<float>(steps))));
    }
    // The stored end is used rather than a computed one, so that adjoining segments meet exactly.
    polyline.push_back(end < 1 ? At(end) : to);
}

CubicCurve SmoothCurve(std::span<const Vec3> points, std::size_t index, float controlLength, bool closed) {
    const std::size_t count = points.size();
    const auto wrapped = [&](std::size_t i) { return points[i < count ? i : i % count]; };
    const Vec3 from = points[index];
    const Vec3 to = wrapped(index + 1);
    // At an open end the missing neighbour is the end point itself. Its direction is then zero,
    // and the control points straight along the segment.
    const Vec3 before = index > 0 ? points[index - 1] : closed ? points.back() : from;
    const Vec3 after = closed || index + 2 < count ? wrapped(index + 2) : to;

    const Vec3 along = Normalized(to - from);
    const float reach = Distance(from, to) * controlLength;
    // Each tangent halves the angle between the directions on either side of its point. The
    // adjoining segment computes the same one, hence no corner.
    return {from, from + Normalized(Normalized(from - before) + along) * reach,
            to - Normalized(along + Normalized(after - to)) * reach, to};
}

float PolylineLength(std::span<const Vec3> polyline) {
    double length = 0;
    for (std::size_t i = 1; i < polyline.size(); ++i) length += Distance(polyline[i - 1], polyline[i]);
    return static_cast<float>(length);
}
