/*
 * Evaluates a smooth curve through local points, with `Locate` turning a percent into a segment
 * and a place within it. Positions and lengths are converted to world space at the end, while
 * `Trace` stays local.
 */
#include "engine/curves/spline.h"

std::vector<Vec3> Spline::WorldPoints() const {
    return ToWorld(points);
}

void Spline::SetLocalPoints(std::vector<Vec3> values) {
    // All points are checked before any is stored, so a failure leaves the spline and its revision
    // as they were.
    for (const Vec3 point : values) Require(IsFinite(point), "a point of a spline is not finite");
    points = std::move(values);
    ++revision;
}

Vec3 Spline::EvaluatePosition(double percent) const {
    Require(!points.empty(), "the spline has no points");
    // A single point has no segment, and `Locate` needs at least one.
    if (points.size() == 1) return Object().ToWorld(points.front());
    const Place place = Locate(percent);
    return Object().ToWorld(Segment(place.segment).At(place.t));
}

float Spline::CalculateLength() const {
    // Measured after the conversion, so the object's scale counts.
    return PolylineLength(ToWorld(Trace()));
}

std::vector<Vec3> Spline::Trace(double from, double to) const {
    if (points.size() < 2 || from >= to) return {};
    const Place first = Locate(from);
    const Place last = Locate(to);
    std::vector<Vec3> polyline{Segment(first.segment).At(first.t)};
    for (std::size_t i = first.segment; i <= last.segment; ++i) {
        // Only the first and last segments are cut; those between run in full.
        Segment(i).Trace(polyline, i == first.segment ? first.t : 0, i == last.segment ? last.t : 1);
    }
    return polyline;
}

Spline::Place Spline::Locate(double percent) const {
    const std::size_t segments = points.size() - 1;
    // Written so that a percent that is not a number also becomes 0.
    const double place = (percent > 0 ? std::min(percent, 1.0) : 0) * static_cast<double>(segments);
    // With four points, 0.5 gives place 1.5: segment 1, halfway. A percent of 1 gives place 3,
    // which is held to segment 2 with `t` at 1.
    const std::size_t segment = std::min(static_cast<std::size_t>(place), segments - 1);
    return {segment, static_cast<float>(place - static_cast<double>(segment))};
}

CubicCurve Spline::Segment(std::size_t index) const {
    // Controls a third of the way along make a straight segment run at an even pace.
    return SmoothCurve(points, index, 1.0f / 3);
}

std::vector<Vec3> Spline::ToWorld(std::vector<Vec3> localPoints) const {
    const Mat4& localToWorld = Object().LocalToWorld();
    for (Vec3& point : localPoints) point = TransformPoint(localToWorld, point);
    return localPoints;
}
