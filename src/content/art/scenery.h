#pragma once

#include "content/art/environment.h"
#include "engine/scene/scene_object.h"

/// The floor, plants, landmarks and clouds along the longest track, different for each `seed`.
void AddScenery(SceneObject& parent, const Environment& environment, int seed);
