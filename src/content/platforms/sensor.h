#pragma once

#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

/// Makes `object` a trigger box. On the default layer it meets hulls only, so it acts once a vehicle.
inline BoxCollider& AddSensor(SceneObject& object, Vec3 size, Vec3 center = {}, int layer = Layer::kSensor) {
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetTrigger(true);
    return box;
}
