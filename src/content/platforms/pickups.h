#pragma once

#include "content/lanes.h"
#include "engine/scene/template.h"
#include "track/booster.h"

/// A coin above `ground` that only the player collects, whatever the height at which the vehicle passes.
SceneObject& AddCoin(SceneObject& parent, Vec3 ground);

/// Coins above `floor`, at places that change from level to level.
void AddScatteredCoins(SceneObject& parent, const Stretch& floor, int count);

/// A spring pad that adds `velocity` to each vehicle that comes over it.
void AddBouncer(SceneObject& parent, Vec3 ground, Vec3 velocity);

Template<Booster> BoosterTemplate();
