#include "engine/ui/ui_line.h"

#include <span>

#include "engine/ui/brush.h"

// The line is drawn as runs that bend gently, each one shape with two round ends. A translucent line thus
// overlaps itself only at its sharp corners and where it crosses itself.

namespace {

constexpr float kSharpTurnCosine = 0.75f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Leaves out points too close together to show, which would only make the edges ragged.
std::vector<Vec2> Thinned(const std::vector<Vec2>& points, float spacing) {
    std::vector<Vec2> kept{points.front()};
    for (const Vec2 point : points) {
        if (Distance(point, kept.back()) >= spacing) kept.push_back(point);
    }
    if (Distance(points.back(), kept.back()) > spacing / 100) kept.push_back(points.back());
    return kept;
}

/// Evens out the steps of a slow pointer, which reports whole pixels. Ends and corners stay where they are.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& path, float greatestShift) {
    std::vector<Vec2> smooth = path;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 shift = (path[i - 1] + path[i + 1] - 2.0f * path[i]) / 4.0f;
        if (Length(shift) <= greatestShift) smooth[i] += shift;
    }
    return smooth;
}

Vec2 Heading(std::span<const Vec2> run, std::size_t segment) {
    return run.size() < 2 ? Vec2(1, 0) : Normalized(run[segment + 1] - run[segment]);
}

/// Starts behind the first point, and passes along the left side to the tip and back along the right.
Brush::Outline OutlineOf(std::span<const Vec2> run, float radius, int capSegments) {
    Brush::Outline left;
    Brush::Outline right;
    const auto addRung = [&](Vec2 center, Vec2 reach) {
        left.push_back(center + reach * radius);
        right.push_back(center - reach * radius);
    };
    const auto addCap = [&](Vec2 end, Vec2 heading, float fromAngle) {
        for (int i = 0; i <= capSegments; ++i) {
            const Vec2 rim =
                OnCircle(fromAngle - 90.0f * static_cast<float>(i) / static_cast<float>(capSegments));
            addRung(end + heading * rim.x * radius, LeftOf(heading) * rim.y);
        }
    };

    addCap(run.front(), Heading(run, 0), 180);
    for (std::size_t i = 1; i + 1 < run.size(); ++i) {
        const Vec2 before = Heading(run, i - 1);
        const Vec2 after = Heading(run, i);
        addRung(run[i], LeftOf(before + after) / (1 + Dot(before, after)));
    }
    addCap(run.back(), Heading(run, std::max<std::size_t>(run.size(), 2) - 2), 90);

    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

}  // namespace

void UiLine::Draw(Brush& brush, const Rect& area) {
    if (points.empty() || thickness <= 0) return;
    const float radius = thickness / 2;
    const int capSegments = brush.ArcSegments(radius, 90);
    std::vector<Vec2> path = Thinned(points, std::max(radius * 0.8f, brush.PixelSize()));
    path = Smoothed(path, radius / 6);
    for (Vec2& point : path) point += area.min;

    std::size_t first = 0;
    const auto drawUpTo = [&](std::size_t last) {
        const auto run = std::span(path).subspan(first, last - first + 1);
        brush.Shape([&](float inset) { return OutlineOf(run, std::max(radius - inset, 0.0f), capSegments); },
                    color);
        first = last;
    };
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (Dot(Heading(path, i - 1), Heading(path, i)) < kSharpTurnCosine) drawUpTo(i);
    }
    drawUpTo(path.size() - 1);
}
