#pragma once

#include <unordered_map>

#include "engine/core/cooldown.h"
#include "race/wheel_platform.h"
#include "track/basic_interactable.h"

/// Throws a vehicle that drives into it up and forward.
class Bouncer : public Brendix::Interactables::BasicInteractable {
public:
    Vec3 bounceForce{0, 4, 3};  ///< Velocity change, in world axes.
    float bouncePeriod = 1;     ///< Least seconds between two bounces of one vehicle.
    Event<> OnBounced;

protected:
    void OnTriggeredEnter(Collider& other) override;

private:
    std::unordered_map<Ref<Brendix::Vortano::WheelPlatform>, Cooldown> wheelsByTime;
};
