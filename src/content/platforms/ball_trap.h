#pragma once

#include "engine/scene/scene_object.h"

/// A hopper above `ground` that empties its balls onto the lane as a vehicle comes near.
void AddBallTrap(SceneObject& parent, Vec3 ground, int ballCount);
