#pragma once

#include "engine/physics/contact_listener.h"

/// A vehicle's collision with a surface.
struct RailCollisionData {
    Collision collision;
    float forcePercent = 0;  ///< How well its rails grip, from 0 to 1.
};

/// Brakes a vehicle whose rails slip on it, and pushes one whose rails grip. It acts once for each contact.
class IcePlatform : public Component, public ContactListener {
public:
    Vec3 maxLocalForce;       ///< Velocity change at full grip, in the ice's axes.
    Vec3 constantLocalForce;  ///< Velocity change at any grip, in the ice's axes.
    float iceDrag = 2;        ///< The share of its velocity that a vehicle without grip loses in a second.
    Event<const RailCollisionData&> OnCollided;
    Event<const RailCollisionData&> OnWheelEnter;  ///< For the collider on the ice's own object.

    void OnActorStay(const Collision& collision) const;
    void OnCollisionEnter(const Collision& collision) override;
};
