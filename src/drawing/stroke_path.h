#pragma once

#include <span>

#include "engine/curves/path_creator.h"

namespace Brendix::Draw {

/// Gives a path object an open path of the kind it has through the points of a stroke, and announces it.
/// `scale` is world units to a canvas unit.
void DrawStrokeInto(PathCreator& pathCreator, std::span<const Vec2> stroke, float scale);

/// Makes `object` a child of `pivot` and shifts it, unturned, until the world point `grip` lies on the pivot.
void HangOnPivot(SceneObject& object, Vec3 grip, SceneObject& pivot);

}  // namespace Brendix::Draw
