#pragma once

#include <span>

#include "engine/core/random.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/atmosphere.h"

/// A world for levels to be set in: its light, its scenery and the colours of its track.
struct Environment {
    const char* name = "";
    Lighting lighting;
    Color road;
    Color roadSide;
    Color obstacle;
    Color floor;  ///< The land or sea far below the track.
    /// Adds something small that stands on the floor near the track, at the builder's origin.
    void (*addPlant)(MeshBuilder&, Random&) = nullptr;
    /// The same for something large that stands far off.
    void (*addLandmark)(MeshBuilder&, Random&) = nullptr;
    /// Adds the ball of the ball traps, of radius 1.
    void (*addBall)(MeshBuilder&) = nullptr;
};

std::span<const Environment> Environments();
