/*
 * Turns a vehicle's grip into a change of velocity on ice: less grip means more braking, more grip
 * adds a larger share of maxLocalForce. GripOf screens both entry points, so a contact without a
 * rated vehicle raises no event and gets no force.
 */
#include "track/ice_platform.h"

#include <optional>

#include "race/rail_friction_recognizer.h"
#include "race/wheel_platform.h"

namespace {

using Brendix::Vortano::WheelPlatform;

/// None unless the colliding body is part of a vehicle and carries its rating.
std::optional<float> GripOf(const Collision& collision) {
    if (!collision.body || !collision.Object().FindInParents<WheelPlatform>()) return std::nullopt;
    const auto rating = collision.Object().FindInChildren<RailFrictionRecognizer>();
    return rating ? std::optional(rating->FrictionPercent()) : std::nullopt;
}

}  // namespace

void IcePlatform::OnCollisionEnter(const Collision& collision) {
    if (const std::optional<float> grip = GripOf(collision)) OnWheelEnter.Raise({collision, *grip});
}

void IcePlatform::OnActorStay(const Collision& collision) const {
    const std::optional<float> grip = GripOf(collision);
    if (!grip) return;
    OnCollided.Raise({collision, *grip});

    // The platform is there, since GripOf gives a rating only after finding it.
    RigidBody& body = collision.Object().FindInParents<WheelPlatform>()->Body();
    // At grip 0.25, drag 2, a step of 0.02 seconds and a speed of 10, this takes off 0.75 * 2 *
    // 0.02 * 10 = 0.3.
    const Vec3 braking = -(1 - *grip) * iceDrag * Time::PhysicsStep() * body.Velocity();
    const Vec3 push = Object().Rotation() * (constantLocalForce + *grip * maxLocalForce);
    body.AddForce(braking + push, ForceMode::VelocityChange);
}
