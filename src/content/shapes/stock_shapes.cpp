/*
 * Samples arcs into points and strings corners together into strokes, each a single unbroken line.
 */
#include "content/shapes/stock_shapes.h"

std::vector<Vec2> StrokeOf(Shape shape) {
    switch (shape) {
        case Shape::Ring: {
            std::vector<Vec2> stroke = ArcPoints({}, 114, 0, 360);
            stroke.insert(stroke.begin(), Vec2(0));
            return stroke;
        }
        case Shape::Arc: return ArcPoints({0, -110}, 230, 180, 0);
        case Shape::Spikes: return {{-180, 45}, {-90, -45}, {0, 45}, {90, -45}, {180, 45}};
        case Shape::Prongs: {
            std::vector<Vec2> stroke{Vec2(0)};
            // One stroke cannot branch, so each spoke runs out and back to the hub: seven points
            // in all.
            for (const float degrees : {90.0f, 210.0f, 330.0f})
                stroke.insert(stroke.end(), {OnCircle(degrees) * 114.0f, Vec2(0)});
            return stroke;
        }
        default: return {{-306, 0}, {306, 0}};
    }
}

std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    constexpr float kDegreesPerPoint = 12;
    // Rounding up keeps the spacing at 12 degrees or less: a half circle takes 15 steps and, as
    // both ends count, gives 16 points.
    const int steps = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / kDegreesPerPoint));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center +
                         OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius);
    }
    return points;
}
