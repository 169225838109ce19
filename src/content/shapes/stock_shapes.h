#pragma once

#include <vector>

#include "engine/core/math.h"

/// The kinds of shape that the tracks are made for.
enum class Shape {
    Ring,   ///< A spoke and a small ring: rolls fast and fits under anything, but climbs nothing.
    Arc,    ///< A half circle: the all-rounder, for stairs and slopes.
    Stick,  ///< A long line: vaults walls and pits, and grips.
};

/// The shape as a finger would draw it: canvas units from the centre of the pad, starting at the hub.
std::vector<Vec2> StrokeOf(Shape shape);

/// Points along a circle about `center`, from one angle to another.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees);
