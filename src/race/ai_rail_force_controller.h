#pragma once

#include "engine/physics/rigid_body.h"

/// Hops the rival up and back, which makes room for new rails.
class AIRailForceController : public Component {
public:
    Vec3 forceDir{0, 1, -0.2f};
    float force = 5;  ///< Velocity change, as a multiple of `forceDir`.
    Ref<RigidBody> body;

    void AddUpForce() { body->AddForce(forceDir * force, ForceMode::VelocityChange); }
};
