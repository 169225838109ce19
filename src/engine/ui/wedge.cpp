/*
 * Draws a sector of a disc or ring as one closed outline, which the brush can request at any
 * inset. The outer arc runs one way and the inner one back; without a hole, copies of the tip
 * stand in for the inner arc, so the number of points stays the same.
 */
#include "engine/ui/wedge.h"

#include "engine/ui/brush.h"

void Wedge::Draw(Brush& brush, const Rect& area) {
    const float outer = std::min(area.size.x, area.size.y) / 2;
    const float inner = outer * Clamp01(innerRadius);
    const float halfSpan = std::min(std::abs(endAngle - startAngle), 360.0f) / 2;
    if (inner >= outer || halfSpan <= 0) return;
    // Angles count anticlockwise from the top: 0 to 90 covers the upper left quarter.
    const float middle = 90 + (startAngle + endAngle) / 2;
    const int segments = brush.ArcSegments(outer, 2 * halfSpan);

    const auto outlineAt = [&](float inset) {
        Brush::Outline outline;
        const auto addArc = [&](float radius, float direction) {
            // The straight sides move inwards too, unless they meet in a whole ring.
            const float margin = halfSpan < 180 ? Degrees(inset / std::max(radius, brush.PixelSize())) : 0;
            // The margin in degrees grows as the radius shrinks, which keeps the moved sides
            // parallel to the old ones.
            const float reach = std::max(halfSpan - margin, 0.0f) * direction;
            for (int i = 0; i <= segments; ++i) {
                const float angle =
                    middle + Lerp(-reach, reach, static_cast<float>(i) / static_cast<float>(segments));
                outline.push_back(area.Center() + OnCircle(angle) * radius);
            }
        };
        addArc(outer - inset, 1);
        if (inner > 0) {
            addArc(std::max(inner + inset, 0.0f), -1);
        } else {
            // The tip lies where the two moved sides cross.
            const float tip = halfSpan < 180 ? inset / std::max(std::sin(Radians(halfSpan)), 0.1f) : 0;
            outline.resize(2 * outline.size(), area.Center() + OnCircle(middle) * tip);
        }
        return outline;
    };
    brush.Shape(outlineAt, color);
}
