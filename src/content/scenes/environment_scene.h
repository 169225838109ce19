#pragma once

#include "content/art/environment.h"
#include "engine/scene/scene.h"

/// The scene that a level loads on top of the main one.
void BuildEnvironmentScene(Scene& scene, const Environment& environment);
