#pragma once

#include <string>
#include <vector>

#include "track/contact_filter.h"

namespace Brendix::Interactables {

/// Passes contacts by tag: that of the other body for a collision, of the other collider for an overlap.
class BasicInteractable : public ContactFilter {
public:
    std::vector<std::string> tags;  ///< Empty lets everything pass.
    bool oneShotCollision = false;  ///< Whether it passes one contact, of any kind, and then no more.
    bool destroyThisComponentOnOneCollision = true;

private:
    bool Passes(const Collision& collision) override { return CheckActorCollision(collision.Object()); }
    bool Passes(const Collider& overlapping) override { return CheckActorCollision(overlapping.Object()); }
    bool CheckActorCollision(const SceneObject& actor);

    bool _collided = false;
};

}  // namespace Brendix::Interactables
