/*
 * Drives the vehicle from the physics step: it pushes, then limits the speeds, then puts x back to
 * the value recorded at creation. A boost changes nothing but `targetSpeed`, which the next push
 * reads, and a routine restores it when the time is up.
 */
#include "race/wheel_platform.h"

namespace Brendix::Vortano {

void WheelPlatform::OnCreate() {
    wheelBody->SetMaxAngularVelocity(maxAngularVelocity);
    targetSpeed = forwardSpeed;
    startXPos = Object().Position().x;
}

void WheelPlatform::OnPhysicsStep() {
    if (forcesEnabled) body->AddForce(kForward * targetSpeed, ForceMode::VelocityChange);
    LimitSpeeds();
    KeepInLane();
}

void WheelPlatform::LimitSpeeds() {
    wheelBody->SetAngularVelocity(ClampLength(kRight * wheelBody->AngularVelocity().x, maxAngularVelocity));
    const Vec3 velocity = body->Velocity();
    // x is zeroed before the clamp, so sideways drift takes no share of `maxSpeed`: at 35, (3, 0,
    // 40) becomes (0, 0, 35).
    body->SetVelocity(ClampLength(Vec3(0, velocity.y, velocity.z), maxSpeed));
}

void WheelPlatform::KeepInLane() {
    const Vec3 position = Object().Position();
    // A write places every body and collider of the vehicle anew, so it is spared when nothing has drifted.
    if (position.x != startXPos) Object().SetPosition({startXPos, position.y, position.z});
}

void WheelPlatform::Boost(float boostSpeed, float duration) {
    // BeginBoost does nothing while a boost runs, so the old one has to end first.
    EndBoost();
    BeginBoost(boostSpeed, duration);
}

void WheelPlatform::BeginBoost(float boostSpeed, float duration) {
    if (boosting) return;
    boosting = true;
    boostRoutine = StartRoutine(BoostRoutine(duration));
    targetSpeed = boostSpeed;
    OnBoostStarted.Raise();
}

void WheelPlatform::EndBoost() {
    if (!boosting) return;
    boosting = false;
    boostRoutine.Stop();
    targetSpeed = forwardSpeed;
    OnBoostEnded.Raise();
}

Routine WheelPlatform::BoostRoutine(float duration) {
    co_await Seconds(duration);
    EndBoost();
}

}  // namespace Brendix::Vortano
