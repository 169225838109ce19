#pragma once

#include "engine/physics/collider.h"

/// A vehicle's overlap with a surface.
struct RailTriggerData {
    Ref<Collider> collider;
    float forcePercent = 0;  ///< How well its rails grip, from 0 to 1.
};

/// Floats and damps a vehicle, and pushes it by how well its rails paddle. It acts once for each overlap.
class WaterPlatform : public Component {
public:
    Vec3 maxLocalForce;              ///< Velocity change at full grip, in the water's axes.
    float extraYDistance = 0.25f;    ///< The height of the surface above the water's origin.
    float depthBeforeSubmerged = 1;  ///< The depth at which the lift is full.
    float displacementAmount = 3;    ///< The full lift, in multiples of gravity.
    float waterDrag = 0.5f;
    Event<const RailTriggerData&> OnWheelStay;

    void OnActorStay(Collider& collider) const;

private:
    void Float(RigidBody& body) const;
};
