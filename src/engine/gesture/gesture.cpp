/*
 * Turns drawn strokes into a fixed number of points that can be compared with another drawing's.
 * The points are scaled, then centred, then spread evenly along the ink. A drawing that cannot be
 * scaled or measured becomes an empty list, which passes through the later steps and leaves the
 * cloud empty.
 */
#include "engine/gesture/gesture.h"

#include "engine/core/bounds.h"

namespace {

using Points = std::vector<GesturePoint>;

/// Gives nothing for points that have no extent to scale.
Points ScaledToUnitBox(std::span<const GesturePoint> drawn) {
    Bounds box;
    for (const GesturePoint& point : drawn) box.Include(Vec3(point.position, 0));
    // One size for both axes keeps the proportions: 200 by 100 becomes 1 by 0.5.
    const float size = std::max(box.Size().x, box.Size().y);
    // Refuses zero, as from a single dot, and also infinity and NaN.
    if (!std::isnormal(size)) return {};

    Points points(drawn.begin(), drawn.end());
    for (GesturePoint& point : points) point.position = (point.position - Vec2(box.min)) / size;
    return points;
}

void MoveCentroidToOrigin(Points& points) {
    Vec2 centroid;
    for (const GesturePoint& point : points) centroid += point.position / static_cast<float>(points.size());
    for (GesturePoint& point : points) point.position -= centroid;
}

/// The ink between a point and the one before it; the jump to a new stroke takes none.
float StepLength(const Points& points, std::size_t index) {
    const GesturePoint& from = points[index - 1];
    const GesturePoint& to = points[index];
    return from.stroke == to.stroke ? Distance(from.position, to.position) : 0;
}

std::vector<Vec2> Resampled(const Points& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += StepLength(points, i);
    if (!std::isnormal(length)) return {};

    // The points include both ends, so 32 of them have 31 gaps.
    const float spacing = length / (Gesture::kPointCount - 1);
    std::vector<Vec2> cloud{points.front().position};
    float stepStart = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float stepEnd = stepStart + StepLength(points, i);
        while (cloud.size() < Gesture::kPointCount - 1) {
            // Multiplied afresh each time, so rounding errors do not add up. A jump between
            // strokes has no length, and the step before it has already taken whatever was due by
            // then.
            const float due = spacing * static_cast<float>(cloud.size());
            if (due > stepEnd) break;
            cloud.push_back(
                Lerp(points[i - 1].position, points[i].position, InverseLerp(stepStart, stepEnd, due)));
        }
        stepStart = stepEnd;
    }
    // The loop stops one short, so the cloud ends on the last drawn point. This also fills any
    // place that rounding left open.
    cloud.resize(Gesture::kPointCount, points.back().position);
    return cloud;
}

}  // namespace

Gesture::Gesture(std::span<const GesturePoint> drawn, std::string name) : name(std::move(name)) {
    Points points = ScaledToUnitBox(drawn);
    MoveCentroidToOrigin(points);
    cloud = Resampled(points);
}
