/*
 * Finds the vehicle behind a collider, reads its grip, then applies lift, drag and push before
 * telling listeners. Without a WheelPlatform or a RailFrictionRecognizer nothing happens, floating
 * included.
 */
#include "track/water_platform.h"

#include "engine/physics/physics.h"
#include "race/rail_friction_recognizer.h"
#include "race/wheel_platform.h"

void WaterPlatform::OnActorStay(Collider& collider) const {
    const auto vehicle = collider.Object().FindInParents<Brendix::Vortano::WheelPlatform>();
    if (!vehicle) return;
    const auto rating = vehicle->Object().FindInChildren<RailFrictionRecognizer>();
    if (!rating) return;

    const float grip = rating->FrictionPercent();
    Float(vehicle->Body());
    vehicle->Body().AddForce(Object().Rotation() * (grip * maxLocalForce), ForceMode::VelocityChange);
    OnWheelStay.Raise({collider, grip});
}

void WaterPlatform::Float(RigidBody& body) const {
    const float depth = Object().Position().y + extraYDistance - body.Position().y;
    if (depth <= 0) return;
    // With the defaults, a body 0.5 below the surface gets 0.5 / 1 * 3 = 1.5 times gravity; beyond
    // depthBeforeSubmerged the lift grows no more.
    const float displacement = Clamp01(depth / depthBeforeSubmerged) * displacementAmount;
    body.AddForce(displacement * std::abs(Physics::Gravity().y) * kUp, ForceMode::Acceleration);
    // Drag scales with the lift, so it fades out as the body rises to the surface.
    body.AddForce(-displacement * waterDrag * Time::PhysicsStep() * body.Velocity(),
                  ForceMode::VelocityChange);
}
