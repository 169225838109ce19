/*
 * Launches a vehicle that enters, with a separate cooldown for each vehicle.
 */
#include "track/bouncer.h"

void Bouncer::OnTriggeredEnter(Collider& other) {
    const auto vehicle = other.Object().FindInParents<Brendix::Vortano::WheelPlatform>();
    // The null check comes first, so that no cooldown is stored under an empty key.
    if (!vehicle || !wheelsByTime[vehicle].TryRestart(bouncePeriod)) return;
    vehicle->Body().AddForce(bounceForce, ForceMode::VelocityChange);
    OnBounced.Raise();
}
