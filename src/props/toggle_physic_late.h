#pragma once

#include "engine/core/shared_variable.h"
#include "engine/physics/rigid_body.h"

/// Lets a body join the simulation, or leave it, a while after each time the component is enabled.
class TogglePhysicLate : public Component {
public:
    Ref<RigidBody> body;
    bool enable = true;  ///< Whether the body is held first and simulated later, or the other way round.
    SharedValue<float> delay;  ///< Game seconds.

protected:
    void OnEnable() override { StartRoutine(Toggle()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Toggle() {
        body->SetKinematic(enable);
        co_await Seconds(delay.Value());
        body->SetKinematic(!enable);
    }
};
