#pragma once

#include <functional>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/overlay_painter.h"

/// A colour that may change from the bottom of a graphic to its top.
struct Paint {
    Paint(Color color) : bottom(color), top(color) {}
    Paint(Color bottom, Color top) : bottom(bottom), top(top) {}

    Paint Cleared() const { return {bottom.WithAlpha(0), top.WithAlpha(0)}; }

    Color bottom;
    Color top;
};

/// Paints one graphic: takes shapes in the graphic's own space and puts them on the screen.
class Brush {
public:
    /// A closed loop that runs up one side of a shape and down the other, so that its first point faces its
    /// last, its second the last but one, and so on.
    using Outline = std::vector<Vec2>;

    /// Gradients and textures span `area`.
    Brush(OverlayPainter& painter, const Mat4& toScreen, const Rect& area, Color tint, float canvasScale);

    /// Pixels to a unit of the canvas, which the scale of the graphic's object does not change.
    float CanvasScale() const { return canvasScale; }
    /// The length of a pixel in the graphic's units.
    float PixelSize() const { return pixelSize; }
    bool IsOpaque(const Paint& paint) const { return std::min(paint.bottom.a, paint.top.a) * tint.a >= 1; }
    /// How many straight pieces an arc needs to look round.
    int ArcSegments(float radius, float degrees) const;
    /// The nearest corner of a pixel, unless the graphic is turned or scaled and so cannot stay on the grid.
    Vec2 SnapToPixel(Vec2 point) const;

    /// Fills a shape and smooths its edge. `outlineAt` gives its outline, moved inwards by a distance.
    void Shape(const std::function<Outline(float inset)>& outlineAt, const Paint& paint,
               const OverlayFill& fill = {});
    void Interior(const Outline& outline, const Paint& paint, const OverlayFill& fill = {});
    /// Fills the space between two outlines of equally many points.
    void Band(const Outline& outer, const Paint& outerPaint, const Outline& inner, const Paint& innerPaint,
              const OverlayFill& fill = {});
    void Stamp(const Rect& place, const Rect& uv, Color color, const OverlayFill& fill);

private:
    Vec2 ToScreen(Vec2 point) const { return origin + axes * point; }
    void AddVertices(const Outline& outline, const Paint& paint);
    void AddQuad(int a, int b, int c, int d);
    void Flush(const OverlayFill& fill);

    OverlayPainter& painter;
    glm::mat2 axes;
    Vec2 origin;
    Rect area;
    Color tint;
    float canvasScale;
    float pixelSize;
    std::vector<OverlayVertex> vertices;
    std::vector<int> indices;
};
