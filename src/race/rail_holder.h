#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "race/rail.h"

/// Marks the subtree that holds a vehicle's current rails and their colliders. Inactive objects do not count.
class RailHolder : public Component {
public:
    Ref<Rail> GetRail() const { return Object().FindInChildren<Rail>(); }
    std::vector<Ref<Collider>> GetColliders() const { return Object().FindAllInChildren<Collider>(); }
};
