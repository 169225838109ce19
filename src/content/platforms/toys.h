#pragma once

#include "engine/scene/scene_object.h"

// Things on the track that are there to be knocked about.

/// A wall of bricks across the lane that bursts when a vehicle hits it.
void AddSoftWall(SceneObject& parent, Vec3 ground);

/// A rope with a ball at its end, hanging into the lane from a gantry.
void AddHangingRope(SceneObject& parent, Vec3 ground);

/// Paddles that turn above the lane, and knock back whatever reaches up to them.
void AddSpinner(SceneObject& parent, Vec3 ground);
