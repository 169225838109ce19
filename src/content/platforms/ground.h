#pragma once

#include "content/lanes.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

/// The solid ground below `stretch`, on a new child of `parent`.
Collider& AddGround(SceneObject& parent, const Stretch& stretch, float friction = 1);

/// A solid ridge across the lane, twice as long as it is high.
void AddRidge(SceneObject& parent, Vec3 base, float height);

/// A slippery block from `height` up to `top` above `floor`. It does not count as ground.
void AddRoof(SceneObject& parent, const Stretch& floor, float height, float top);

/// A slippery skin over the sheer face that rises `height` behind `foot`, so that no shape climbs it by its
/// grip alone: what gets up has to reach over the top. It does not count as ground.
void AddSheerFace(SceneObject& parent, Vec3 foot, float height);
