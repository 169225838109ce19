#include "track/booster.h"

#include "engine/tween/tweens.h"
#include "race/wheel_platform.h"

void Booster::OnCreate() {
    // The frame in which it is laid is drawn before its first frame runs.
    Object().SetLocalScale(Vec3(0));
}

void Booster::OnFirstFrame() {
    Tweens::Scale(Object(), Vec3(1), animDuration);
}

void Booster::OnTriggeredEnter(Collider& other) {
    const auto vehicle = other.Object().FindInParents<Brendix::Vortano::WheelPlatform>();
    if (!vehicle) return;
    vehicle->Boost(boostSpeed, boostDuration);
    Tweens::Scale(Object(), Vec3(0), animDuration);
    OnCollected.Raise();
}
