#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct GesturePoint {
    Vec2 position;
    int stroke = 0;
};

/// A drawn shape as a cloud of points, freed of its size, its place and the pace at which it was drawn.
class Gesture {
public:
    static constexpr std::size_t kPointCount = 32;

    explicit Gesture(std::span<const GesturePoint> drawn, std::string name = "");

    const std::string& Name() const { return name; }
    /// `kPointCount` points at even steps along the strokes, in a shape whose longer side is 1. There are
    /// none if what was drawn has no extent or no length.
    const std::vector<Vec2>& Cloud() const { return cloud; }

private:
    std::string name;
    std::vector<Vec2> cloud;
};
