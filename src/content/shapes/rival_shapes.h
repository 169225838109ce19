#pragma once

#include <vector>

#include "engine/core/math.h"

/// One of the rival's ready-made rails.
struct RivalShape {
    const char* name = "";
    std::vector<Vec2> outline;  ///< World units from the hub, x forward and y up.
};

/// Among them is a way past every kind of obstacle.
std::vector<RivalShape> RivalShapes();
