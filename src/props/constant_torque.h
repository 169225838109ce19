#pragma once

#include "engine/physics/rigid_body.h"

/// Spins a body up to a greatest speed.
class ConstantTorque : public Component {
public:
    Ref<RigidBody> body;
    float maxAngularVelocity = 7;  ///< Radians a second.
    Vec3 torqueForce;
    ForceMode torqueMode = ForceMode::Acceleration;

protected:
    void OnCreate() override { body->SetMaxAngularVelocity(maxAngularVelocity); }
    void OnPhysicsStep() override { body->AddTorque(torqueForce, torqueMode); }
};
