/*
 * Builds a panel from nested outlines of one rounded rectangle, each at its own inset, and paints
 * the bands between them; soft edges are bands that fade to clear. Every outline of a shape has 4
 * * (cornerSegments + 1) points in the same order, so two of them can be matched point by point.
 * The shadow is painted first, then the panel with or without a rim.
 */
#include "engine/ui/rounded_panel.h"

#include "engine/ui/brush.h"

namespace {

/// A rectangle with round corners.
struct RoundedRect {
    Rect rect;
    float radius = 0;
    int cornerSegments = 1;

    Brush::Outline OutlineAt(float inset) const {
        // Up to the radius, the corners tighten while their centres stay put; beyond it they are
        // sharp and the centres move in. For 200 x 100 with radius 20, an inset of 10 gives radius
        // 10 and reach (80, 30), and an inset of 30 gives 0 and (70, 20).
        const float cornerRadius = std::max(radius - inset, 0.0f);
        const Vec2 reach = glm::max(rect.size / 2.0f - inset - cornerRadius, Vec2(0));
        Brush::Outline outline;
        float startAngle = -90;
        for (const Vec2 corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
            for (int i = 0; i <= cornerSegments; ++i) {
                const float angle =
                    startAngle + 90.0f * static_cast<float>(i) / static_cast<float>(cornerSegments);
                outline.push_back(rect.Center() + corner * reach + OnCircle(angle) * cornerRadius);
            }
            startAngle += 90;
        }
        return outline;
    }
};

void DrawShadow(Brush& brush, const RoundedPanel& panel, RoundedRect shape, bool middleIsHidden) {
    const Paint paint = panel.shadowColor;
    const float edge = std::max(panel.shadowBlur, brush.PixelSize()) / 2;
    shape.rect.min += panel.shadowOffset;

    // Two bands of different steepness come close enough to the falloff of a real blur.
    const Paint faint =
        panel.shadowColor.WithAlpha(panel.shadowColor.a * (panel.shadowBlur > 0 ? 0.3f : 0.5f));
    const Brush::Outline halfway = shape.OutlineAt(0);
    const Brush::Outline solid = shape.OutlineAt(edge);
    brush.Band(shape.OutlineAt(-edge), paint.Cleared(), halfway, faint);
    brush.Band(halfway, faint, solid, paint);

    if (middleIsHidden) {
        // The panel is displaced from its shadow by no more than the offset's length, so only a
        // ring this wide can show.
        brush.Band(solid, paint, shape.OutlineAt(edge + Length(panel.shadowOffset)), paint);
    } else {
        brush.Interior(solid, paint);
    }
}

void DrawOutlined(Brush& brush, const RoundedPanel& panel, const RoundedRect& shape, const Paint& paint) {
    const Paint rim = panel.outlineColor;
    const float halfPixel = brush.PixelSize() / 2;
    // At least a pixel, so the inner line of the rim never falls outside its outer one.
    const float width = std::max(panel.outlineWidth, brush.PixelSize());
    const Brush::Outline rimOutside = shape.OutlineAt(halfPixel);
    const Brush::Outline rimInside = shape.OutlineAt(width - halfPixel);
    const Brush::Outline middle = shape.OutlineAt(width + halfPixel);

    brush.Band(shape.OutlineAt(-halfPixel), rim.Cleared(), rimOutside, rim);
    brush.Band(rimOutside, rim, rimInside, rim);
    brush.Band(rimInside, rim, middle, panel.color.a > 0 ? paint : rim.Cleared());
    brush.Interior(middle, paint);
}

}  // namespace

void RoundedPanel::Draw(Brush& brush, const Rect& area) {
    const Vec2 size = area.size * Vec2(Clamp01(fillAmount), 1);
    if (size.x <= 0 || size.y <= 0) return;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) / 2);

    // A bar too short for its corners shrinks into a dot, which stays inside the round end of its track.
    const float squeeze = std::max(std::min(cornerRadius, std::min(area.size.x, size.y) / 2) - radius, 0.0f);
    // With an area of 400 x 40, a corner radius of 32 and a fill of 0.05, size is 20 x 40, radius
    // 10 and squeeze 20 - 10 = 10, which leaves a 20 x 20 disc.
    const RoundedRect shape{
        {area.min + Vec2(0, squeeze), size - Vec2(0, 2 * squeeze)}, radius, brush.ArcSegments(radius, 90)};
    const Paint paint(bottomColor.value_or(color), color);

    if (shadowColor.a > 0) DrawShadow(brush, *this, shape, brush.IsOpaque(paint));
    if (outlineWidth > 0) {
        DrawOutlined(brush, *this, shape, paint);
    } else {
        brush.Shape([&](float inset) { return shape.OutlineAt(inset); }, paint);
    }
}
