#pragma once

#include <optional>
#include <string>

#include "engine/core/bounds.h"
#include "engine/physics/collider.h"

/// A piece of scenery that stands in the player's way: a wall's face, a step, the far side of a pit, a
/// tunnel's roof. Heights are world units over the ground under the vehicle when it was found.
struct Obstacle {
    std::string platform;  ///< The template that laid it.
    std::string piece;     ///< The name of its object.
    float nearFace = 0;    ///< World z of the side that faces the vehicle.
    float bottom = 0;      ///< Above 0 for a roof, with open space beneath it.
    float top = 0;
};

/// Of the solid colliders on the platform and obstacle layers of the platform that the player is on and of
/// the next one, the one whose near face is the nearest ahead of the hull's centre and whose top stands
/// clearly above the ground under the hull. None if nothing does.
std::optional<Obstacle> ObstacleAhead();

/// The world z that the player's hull centre has to pass for it to be past the obstacle: on top of a wall or
/// step, out of a pit, or under a roof.
float ClearingZ(const Obstacle& obstacle);

/// The box around a collider in the world. Empty for a kind of collider that scenery is not made of.
Bounds WorldBounds(const Collider& collider);
/// The height of the first solid ground straight below `point`, if there is any.
std::optional<float> GroundBelow(Vec3 point);
