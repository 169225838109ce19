#pragma once

#include "engine/core/color.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

/// The little figure on a vehicle.
struct Rider {
    Animator& animator;  ///< Rides until the trigger "Dance", and then jumps down to dance on the ground.
    SceneObject& head;
};

/// Seats a rider at the origin of `root`, facing +z.
Rider AddRider(SceneObject& root, Color suit, Color helmet);
