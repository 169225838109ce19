/*
 * Gathers triangles into shared vertex and index lists and splits the indices into batches by fill
 * and opacity. Triangles takes ready-made ones, while Polygon makes a fan for the inside and a
 * fading strip for the edge. Both append their indices first and then have CloseBatch assign them,
 * so the batches always cover the whole index list in order.
 */
#include "engine/render/overlay_painter.h"

#include "engine/core/error.h"

namespace {

/// Keeps the fade at a sharp corner from shooting far out, in multiples of its width.
constexpr float kLongestMitre = 2;

/// Twice the area; positive for an outline that runs counter-clockwise.
float SignedArea(std::span<const OverlayVertex> outline) {
    float area = 0;
    // Sums a fan around the first corner: a counter-clockwise square with sides of 2 gives 4 + 4 =
    // 8. Fewer than three corners give 0.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const Vec2 a = outline[i].position - outline[0].position;
        const Vec2 b = outline[i + 1].position - outline[0].position;
        area += a.x * b.y - a.y * b.x;
    }
    return area;
}

/// The unit direction from corner `index` to the next one that is not on the same spot, going by `step`.
Vec2 Heading(std::span<const OverlayVertex> outline, std::size_t index, std::size_t step) {
    const std::size_t count = outline.size();
    // A step of one less than the count walks backwards, as the remainder wraps it around.
    for (std::size_t other = (index + step) % count; other != index; other = (other + step) % count) {
        const Vec2 offset = outline[other].position - outline[index].position;
        if (Length(offset) > 0.01f) return Normalized(offset);
    }
    return {};
}

/// The move of a corner that shifts both of its edges one pixel to their right.
Vec2 Mitre(std::span<const OverlayVertex> outline, std::size_t index) {
    // The heading to the previous corner is negated, so this is the mean of the directions into
    // and out of the corner. Arriving along (1, 0) and leaving along (0, 1) gives (0.5, 0.5), and
    // the move below becomes (1, -1).
    const Vec2 along = (Heading(outline, index, 1) - Heading(outline, index, outline.size() - 1)) / 2.0f;
    // The move grows as the corner sharpens and reaches the limit of 2 at a turn of 120 degrees.
    // The 1e-4 avoids dividing by zero where the outline doubles back.
    return ClampLength(Vec2(along.y, -along.x) / std::max(Dot(along, along), 1e-4f), kLongestMitre);
}

}  // namespace

void OverlayPainter::Triangles(std::span<const OverlayVertex> points, std::span<const int> corners,
                               const OverlayFill& fill) {
    const auto isPoint = [&](int corner) { return corner >= 0 && corner < std::ssize(points); };
    // Checked before anything is appended, so broken input leaves the lists as they were.
    Require(corners.size() % 3 == 0 && std::ranges::all_of(corners, isPoint), "broken overlay triangles");

    const std::size_t firstIndex = indices.size();
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Corners count from the caller's first point: with 8 vertices already held, corner 2 becomes
    // index 10.
    for (const int corner : corners) indices.push_back(base + corner);
    CloseBatch(firstIndex, fill);
}

void OverlayPainter::Polygon(std::span<const OverlayVertex> outline, float feather, const OverlayFill& fill) {
    const float area = SignedArea(outline);
    if (area == 0) return;

    const int base = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto& [position, uv, color] = outline[i];
        // The mitre points right, which is outwards only for a counter-clockwise outline, so the
        // sign of the area flips it for the other winding.
        const Vec2 outwards = Mitre(outline, i) * std::copysign(feather / 2, area);
        vertices.push_back({position - outwards, uv, color});
        vertices.push_back({position + outwards, uv, color.WithAlpha(0)});
    }

    const std::size_t firstIndex = indices.size();
    const int count = static_cast<int>(outline.size());
    for (int i = 0; i < count; ++i) {
        // Each corner has its inner vertex at an even offset from `base` and its faded outer one
        // right after it.
        const int inner = base + 2 * i;
        const int next = base + 2 * ((i + 1) % count);
        // The first corner is part of every fan triangle, so the fan skips it and the last one: a
        // square gets two triangles here and eight in its strip.
        if (i > 0 && i + 1 < count) indices.insert(indices.end(), {base, inner, next});
        indices.insert(indices.end(), {inner, inner + 1, next, next + 1, next, inner + 1});
    }
    CloseBatch(firstIndex, fill);
}

void OverlayPainter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void OverlayPainter::CloseBatch(std::size_t firstIndex, const OverlayFill& fill) {
    const bool plain = !fill.texture && !fill.material;
    const auto isOpaque = [&](std::size_t corner) { return vertices[indices[corner]].color.a >= 1; };
    for (std::size_t first = firstIndex; first < indices.size(); first += 3) {
        const bool opaque = plain && isOpaque(first) && isOpaque(first + 1) && isOpaque(first + 2);
        // The last batch may stem from an earlier call, which is how neighbours with the same fill
        // merge.
        if (batches.empty() || batches.back().fill != fill || batches.back().opaque != opaque) {
            batches.push_back({fill, first, 0, opaque});
        }
        batches.back().indexCount += 3;
    }
}
