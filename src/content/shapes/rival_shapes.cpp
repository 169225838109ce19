/*
 * Puts together a fixed set of named outlines from corner points and sampled arcs.
 */
#include "content/shapes/rival_shapes.h"

#include "content/shapes/stock_shapes.h"

namespace {

// Leaves out the first point of `second`, which must not be empty: it repeats the last of `first`,
// as where the ring's spoke meets its circle at (0.42, 0).
std::vector<Vec2> Joined(std::vector<Vec2> first, const std::vector<Vec2>& second) {
    first.insert(first.end(), second.begin() + 1, second.end());
    return first;
}

}  // namespace

std::vector<RivalShape> RivalShapes() {
    return {
        {"Ring", Joined({{0, 0}, {0.42f, 0}}, ArcPoints({}, 0.42f, 0, 360))},
        {"Hook", ArcPoints({0.8f, 0}, 0.8f, 180, 0)},
        {"Stick", {{0, 0}, {1.8f, 0}}},
        {"Swirl", Joined(ArcPoints({-0.34f, 0}, 0.34f, 180, 360), ArcPoints({0.34f, 0}, 0.34f, 180, 0))},
        {"Paddle", {{-1.3f, 0}, {1.3f, 0}}},
        {"Zigzag", {{-0.42f, -0.28f}, {-0.22f, 0.22f}, {0.22f, -0.22f}, {0.42f, 0.28f}}},
        {"Triangle", {{0, 0}, {0.5f, 0}, {-0.25f, 0.43f}, {-0.25f, -0.43f}, {0.5f, 0}}},
    };
}
