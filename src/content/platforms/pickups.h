#pragma once

#include "engine/scene/template.h"
#include "track/booster.h"

/// A coin that only the player collects, whatever the height at which the vehicle passes.
SceneObject& AddCoin(SceneObject& parent, Vec3 localPosition);

Template<Booster> BoosterTemplate();
