#pragma once

#include <vector>

#include "engine/core/math.h"

/// The kinds of shape that the tracks are made for.
enum class Shape {
    Ring,    ///< A spoke and a small ring: rolls fast and fits under anything, but climbs nothing.
    Arc,     ///< A half circle: the all-rounder, for stairs and slopes.
    Stick,   ///< A long line: vaults walls and pits.
    Spikes,  ///< A zigzag: grips on ice and paddles in water, where smooth shapes slip.
    Prongs,  ///< Three short spokes: grips like the zigzag, and fits under a tunnel like the ring.
};

/// The shape as a finger would draw it: canvas units from the centre of the pad, starting at the hub.
std::vector<Vec2> StrokeOf(Shape shape);

/// Points along a circle about `center`, from one angle to another.
std::vector<Vec2> ArcPoints(Vec2 center, float radius, float fromDegrees, float toDegrees);
