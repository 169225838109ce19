#include "content/shapes/stock_shapes.h"

std::vector<Vec2> StrokeOf(Shape shape) {
    switch (shape) {
        case Shape::Ring: {
            std::vector<Vec2> stroke = ArcPoints({}, 114, 0, 360);
            stroke.insert(stroke.begin(), Vec2(0));
            return stroke;
        }
        case Shape::Arc: return ArcPoints({0, -110}, 230, 180, 0);
        default: return {{-306, 0}, {306, 0}};
    }
}

std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    constexpr float kDegreesPerPoint = 12;
    const int steps = static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / kDegreesPerPoint));
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(center +
                         OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps)) * radius);
    }
    return points;
}
