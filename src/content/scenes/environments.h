#pragma once

#include <span>

#include "engine/geometry/mesh.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/scene.h"

/// A world for levels to be set in: its light, its scenery and the colours of its track.
struct Environment {
    const char* name = "";
    Lighting lighting;
    Color road;
    Color roadSide;
    Color obstacle;
    /// The look of the ball traps' balls, of radius 1.
    MeshPtr (*ballMesh)() = nullptr;
};

std::span<const Environment> Environments();

/// Fills the scene that a level loads on top of the main one.
void BuildEnvironment(Scene& scene, const Environment& environment);
