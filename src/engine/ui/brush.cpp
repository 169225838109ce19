/*
 * Turns outlines into coloured, textured triangles on the screen. Each drawing method gathers
 * vertices and indices in the shared buffers, then Flush hands them to the painter and empties
 * them, so indices count from 0 in every batch. Shape gets its smooth edge from geometry: a solid
 * interior with a thin band around it that fades out.
 */
#include "engine/ui/brush.h"

// The area is kept from having no size because AddVertices divides by it. The longer axis sets the
// pixel size: at 2 pixels to a unit, a pixel is 0.5 units.
Brush::Brush(OverlayPainter& painter, const Mat4& toScreen, const Rect& area, Color tint, float canvasScale)
    : painter(painter),
      axes(toScreen),
      origin(toScreen[3]),
      area{area.min, glm::max(area.size, Vec2(1e-3f))},
      tint(tint),
      canvasScale(canvasScale),
      pixelSize(1 / std::max(Length(axes[0]), Length(axes[1]))) {}

int Brush::ArcSegments(float radius, float degrees) const {
    constexpr float kGreatestGap = 0.12f;  // Pixels between a piece and the true arc.
    const float pixels = std::max(radius / pixelSize, 0.0f);
    // A chord over an angle a strays from its arc by about r * a * a / 8, solved here for the
    // number of chords. A quarter circle of 24 pixels gives 1.57 * sqrt(24 / 0.96) = 7.85, so 8
    // pieces.
    const float pieces = Radians(degrees) * std::sqrt(pixels / (8 * kGreatestGap));
    return static_cast<int>(std::clamp(std::ceil(pieces), 1.0f, 128.0f));
}

Vec2 Brush::SnapToPixel(Vec2 point) const {
    const float distortion =
        Distance(axes[0], Vec2(canvasScale, 0)) + Distance(axes[1], Vec2(0, canvasScale));
    if (distortion > canvasScale * 1e-3f) return point;
    const Vec2 onScreen = ToScreen(point);
    // The axes are known to be plain canvas scale here, so dividing turns pixels into units: at
    // scale 2, 10.6 on screen rounds to 11 and moves the point by 0.2.
    return point + (glm::round(onScreen) - onScreen) / canvasScale;
}

void Brush::Shape(const std::function<Outline(float)>& outlineAt, const Paint& paint,
                  const OverlayFill& fill) {
    const Outline inner = outlineAt(pixelSize / 2);
    Interior(inner, paint, fill);
    // The band is one pixel wide and centred on the true edge. Both outlines must have equally
    // many points, whatever the inset.
    Band(outlineAt(-pixelSize / 2), paint.Cleared(), inner, paint, fill);
}

void Brush::Interior(const Outline& outline, const Paint& paint, const OverlayFill& fill) {
    if (paint.bottom.a <= 0 && paint.top.a <= 0) return;
    AddVertices(outline, paint);
    const int last = static_cast<int>(outline.size()) - 1;
    // Joins the two sides like the rungs of a ladder. Six points give the quads 0 1 4 5 and 1 2 3
    // 4; with five, the last quad shrinks to a triangle.
    for (int i = 0; i + 1 < last - i; ++i) AddQuad(i, i + 1, last - i - 1, last - i);
    Flush(fill);
}

void Brush::Band(const Outline& outer, const Paint& outerPaint, const Outline& inner, const Paint& innerPaint,
                 const OverlayFill& fill) {
    AddVertices(outer, outerPaint);
    AddVertices(inner, innerPaint);
    const int count = static_cast<int>(outer.size());
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        // The inner points follow the outer ones in the buffer, hence the offset by `count`.
        AddQuad(i, next, count + next, count + i);
    }
    Flush(fill);
}

void Brush::Stamp(const Rect& place, const Rect& uv, Color color, const OverlayFill& fill) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back(
            {ToScreen(place.min + place.size * corner), uv.min + uv.size * corner, color * tint});
    }
    AddQuad(0, 1, 2, 3);
    Flush(fill);
}

void Brush::AddVertices(const Outline& outline, const Paint& paint) {
    for (const Vec2 point : outline) {
        const Vec2 uv = (point - area.min) / area.size;
        vertices.push_back({ToScreen(point), uv, Lerp(paint.bottom, paint.top, uv.y) * tint});
    }
}

void Brush::AddQuad(int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Brush::Flush(const OverlayFill& fill) {
    painter.Triangles(vertices, indices, fill);
    vertices.clear();
    indices.clear();
}
