#pragma once

#include <string>
#include <vector>

#include "content/layers.h"
#include "engine/scene/scene_object.h"
#include "track/basic_interactable.h"

/// Makes `object` a trigger box. On the default layer it meets hulls only, so it acts once a vehicle.
void AddSensor(SceneObject& object, Vec3 size, int layer = Layer::kSensor);

/// A sensor that reports the first hull that has one of `tags`, or any if there are none, and then no more.
Brendix::Interactables::BasicInteractable& AddTripwire(SceneObject& object, Vec3 size,
                                                       std::vector<std::string> tags = {});
