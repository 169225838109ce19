/*
 * Turns pointer positions into stroke points while spending ink, and maps points to ratios of the
 * pad or to a flat 3D shape. Ink is charged by the segment, so the first point of a stroke is
 * free.
 */
#include "drawing/drawing_pad.h"

namespace Brendix::Draw {
namespace {

Rect AreaOf(const UiRect& rectangle) {
    return {rectangle.OffsetMin(), rectangle.Size()};
}

Vec2 RatioIn(const Rect& area, Vec2 point) {
    return (point - area.min) / area.size;
}

}  // namespace

Vec2 DrawingPad::GetPointRatioFromRect(Vec2 point) const {
    return RatioIn(AreaOf(RectTransform()), point);
}

std::vector<Vec3> DrawingPad::CalculatePointsIn3D(std::span<const Vec2> points, float scaleFactorX,
                                                  float scaleFactorY) const {
    const Rect area = AreaOf(RectTransform());
    Require(area.size.x > 0 && area.size.y > 0, "the drawing pad has no area");
    // Both axes are measured in half heights, which keeps a drawing undistorted: at factors of 1,
    // a pad of 1000 by 500 spans 4 by 2 units.
    const Vec2 extent = 2.0f * Vec2(area.size.x / area.size.y * scaleFactorX, scaleFactorY);
    std::vector<Vec3> result;
    result.reserve(points.size());
    for (const Vec2 point : points) result.emplace_back((RatioIn(area, point) - 0.5f) * extent, 0);
    return result;
}

bool DrawingPad::AddPointToPath(std::vector<Vec2>& stroke, Vec2 screenPosition) {
    Vec2 point = screenPosition / canvas->ScaleFactor();
    if (!stroke.empty()) {
        const float distance = Distance(stroke.back(), point);
        if (distance < spacing) return false;

        const float remaining = RemainingLength();
        // With 30 units of ink left, a move of 50 is cut to a point 30 along the same line.
        if (distance > remaining) point = stroke.back() + Normalized(point - stroke.back()) * remaining;
        // Set rather than summed at the limit, where rounding could leave a trace of ink.
        inkUsed = distance < remaining ? inkUsed + distance : maxLength;
    }
    stroke.push_back(point);
    return true;
}

}  // namespace Brendix::Draw
