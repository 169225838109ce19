#include "content/shapes/rival_shapes.h"

#include "content/shapes/stock_shapes.h"

namespace {

std::vector<Vec2> Joined(std::vector<Vec2> first, const std::vector<Vec2>& second) {
    first.insert(first.end(), second.begin() + 1, second.end());
    return first;
}

}  // namespace

std::vector<RivalShape> RivalShapes() {
    return {
        {"Ring", Joined({{0, 0}, {0.5f, 0}}, ArcPoints({}, 0.5f, 0, 360))},
        {"Hook", ArcPoints({0.8f, 0}, 0.8f, 180, 0)},
        {"Stick", {{0, 0}, {1.8f, 0}}},
        {"Swirl", Joined(ArcPoints({-0.34f, 0}, 0.34f, 180, 360), ArcPoints({0.34f, 0}, 0.34f, 180, 0))},
        {"Paddle", {{-1.3f, 0}, {1.3f, 0}}},
        {"Zigzag", {{-0.56f, -0.38f}, {-0.3f, 0.3f}, {0.3f, -0.3f}, {0.56f, 0.38f}}},
        {"Triangle", {{0, 0}, {0.68f, 0}, {-0.34f, 0.59f}, {-0.34f, -0.59f}, {0.68f, 0}}},
    };
}
