#pragma once

#include <vector>

#include "drawing/path_colliders_data.h"
#include "race/rail_clearance.h"
#include "race/rail_finder.h"

namespace Brendix::Vortano {

/// Lifts the vehicle clear of the ground when a new drawing would reach into it. The deeper the drawing
/// reaches, the harder the hop, and the longer its colliders stay switched off.
class PlayerColliderForceController : public Component {
public:
    Ref<RailFinder> railFinder;
    Ref<SceneObject> rayPos;
    float horizontalCheckDistance = 0.25f;  ///< Only colliders nearer than this to `rayPos` in x count.
    float minVerticalDistance = -2;         ///< The height above the ground that gives the hardest hop.
    float maxVerticalDistance = 0.25f;      ///< The height above the ground that gives the softest hop.
    float minForce = 0.25f;                 ///< Velocity changes, as multiples of `forceDir`.
    float maxForce = 5;
    Vec3 forceDir{0, 1, -0.2f};
    Ref<RigidBody> body;
    float maxCollidersActivationDelay = 0.5f;  ///< Seconds.
    Ref<RailClearance> railClearance;  ///< If any, frees the colliders from the scenery as they come on.

    void OnCollidersCreated(const Draw::PathCollidersData& collidersData);

private:
    using Colliders = std::vector<Ref<Collider>>;

    float DepthRatio(const Colliders& colliders) const;
    Routine SwitchOffFor(float seconds, Colliders colliders);
};

}  // namespace Brendix::Vortano
