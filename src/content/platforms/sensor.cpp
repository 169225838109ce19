/*
 * Gives objects trigger boxes, either bare or with a filter that passes on a single contact.
 */
#include "content/platforms/sensor.h"

#include "engine/physics/collider.h"

using Brendix::Interactables::BasicInteractable;

void AddSensor(SceneObject& object, Vec3 size, int layer) {
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
}

BasicInteractable& AddTripwire(SceneObject& object, Vec3 size, std::vector<std::string> tags) {
    AddSensor(object, size);
    auto& filter = object.Add<BasicInteractable>();
    filter.tags = std::move(tags);
    filter.oneShotCollision = true;
    // The filter component stays on the object after its one report, so references to it remain
    // valid.
    filter.destroyThisComponentOnOneCollision = false;
    return filter;
}
