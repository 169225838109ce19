#pragma once

#include "engine/physics/physics.h"

/// Lets a scene bind a change of the world's gravity.
class PhysicGravitySetter : public Component {
public:
    /// A negative value pulls down.
    void SetGravity(float gravity) const { Physics::SetGravity({0, gravity, 0}); }
};
