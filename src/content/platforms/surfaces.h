#pragma once

#include "content/lanes.h"
#include "engine/physics/collider.h"

/// Burns down the rails that touch `floor`.
void AddLava(SceneObject& parent, const Stretch& floor);

/// Makes `ground` brake the shapes that slip and drive the ones that grip.
void MakeIcy(Collider& ground);

/// Floats a vehicle between `surface` and `depth` below it, and drives the shapes that paddle.
void AddWater(SceneObject& parent, const Stretch& surface, float depth);
