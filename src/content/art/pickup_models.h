#pragma once

#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

/// A spinning coin at the origin of `parent`.
void AddCoinModel(SceneObject& parent);
/// Arrows that point down the track.
void AddBoosterModel(SceneObject& parent);
/// A spring pad on the ground. Its animator knows the trigger "Bounce".
Animator& AddBouncerModel(SceneObject& parent);
/// A bar across the lane at `height`, on two posts.
void AddGantryModel(SceneObject& parent, float height);
/// An open crate on a gantry, `length` long, whose floor is `height` above the origin. Returns that floor.
SceneObject& AddHopperModel(SceneObject& parent, float length, float height);
