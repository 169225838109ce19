#pragma once

#include "engine/physics/rigid_body.h"

/// Holds a vehicle still in a block of ice for a while.
class FreezeActor : public Component {
public:
    float freezeDelay = 0.5f;  ///< Seconds from `Freeze` to the ice.
    float freezeDuration = 5;  ///< Seconds in the ice.
    Ref<RigidBody> body;
    Ref<SceneObject> ice;
    Event<> OnFreezeStarted;  ///< Raised at once, ahead of the delay.
    Event<> OnFreezeEnded;

    /// Each call counts its own time, and the first to end thaws the vehicle.
    void Freeze();

private:
    Routine FreezeRoutine();
    void ToggleFreeze(bool freeze);
};
