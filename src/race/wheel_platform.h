#pragma once

#include "engine/physics/joint.h"

namespace Brendix::Vortano {

/// The root of a vehicle. It pushes the vehicle along +z, limits its speed and keeps it in its lane.
class WheelPlatform : public Component {
public:
    Ref<RigidBody> body;
    Ref<RigidBody> wheelBody;
    Ref<HingeJoint> wheelHinge;
    float maxSpeed = 35;
    float maxAngularVelocity = 15;  ///< Of the wheel, in radians a second.
    float forwardSpeed = 0.01f;     ///< Velocity change in each physics step.
    bool forcesEnabled = true;      ///< Whether the vehicle is pushed. The limits hold either way.
    Event<> OnBoostStarted;
    Event<> OnBoostEnded;

    RigidBody& Body() const { return *body; }
    bool Boosting() const { return boosting; }

    /// Pushes by `boostSpeed` in place of `forwardSpeed` for `duration` seconds. It ends a running boost.
    void Boost(float boostSpeed, float duration);
    void ToggleForces(bool active) { forcesEnabled = active; }
    void ToggleWheelMotor(bool active) { wheelHinge->useMotor = active; }

protected:
    void OnCreate() override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override { KeepInLane(); }

    void LimitSpeeds();
    void KeepInLane();
    void BeginBoost(float boostSpeed, float duration);
    void EndBoost();
    Routine BoostRoutine(float duration);

    float targetSpeed = 0;
    float startXPos = 0;
    bool boosting = false;
    RoutineHandle boostRoutine;
};

}  // namespace Brendix::Vortano
