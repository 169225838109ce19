#pragma once

#include "engine/core/cooldown.h"
#include "engine/physics/contact_listener.h"
#include "race/rail_friction_recognizer.h"

/// Kicks the wheel forward when it touches the ground, the harder the better its rails grip.
class WheelForceController : public Component {
public:
    Ref<RailFrictionRecognizer> railFrictionRecognizer;
    Ref<RigidBody> wheelBody;
    float forwardForceSpeed = 1;  ///< Velocity change at full friction.
    float forcePeriod = 0.05f;    ///< Least seconds between two kicks.

    void OnCollidedWithGround(const Collision& collision);

private:
    Cooldown lastContactTime;
};
