#pragma once

#include "track/basic_interactable.h"

/// Boosts a vehicle that drives through it. It grows when it appears, and shrinks to nothing when taken.
class Booster : public Brendix::Interactables::BasicInteractable {
public:
    float boostSpeed = 0.5f;     ///< Forward velocity change in each physics step.
    float boostDuration = 2.5f;  ///< Seconds.
    float animDuration = 0.3f;   ///< Seconds to grow, and to shrink.
    Event<> OnCollected;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggeredEnter(Collider& other) override;
};
