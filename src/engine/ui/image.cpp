/*
 * Draws the filled share of the rectangle through a function that gives its outline at any inset.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

void Image::Draw(Brush& brush, const Rect& area) {
    if (fillAmount <= 0 || color.a <= 0) return;
    const Vec2 size = area.size * Vec2(Clamp01(fillAmount), 1);
    const auto outlineAt = [&](float inset) {
        // An inset beyond half a side stops at the middle, so opposite edges never cross.
        const Vec2 margin = glm::min(Vec2(inset), size / 2.0f);
        const Vec2 low = area.min + margin;
        const Vec2 high = area.min + size - margin;
        return Brush::Outline{{high.x, low.y}, high, {low.x, high.y}, low};
    };
    brush.Shape(outlineAt, color, {texture, material});
}
