#pragma once

#include "engine/core/shared_variable.h"
#include "engine/physics/collider.h"

/// A coin. Any vehicle takes it, but it pays only the player, and as often as its filter lets one through.
class CoinCollectable : public Component {
public:
    float scaleUpFactor = 1.5f;      ///< The y and z scale that it swells to before it vanishes.
    float scaleUpDuration = 0.5f;    ///< Seconds.
    float scaleDownDuration = 0.5f;  ///< Seconds.
    Event<> OnCollected;
    Event<> OnPlayerCollected;
    Ref<SharedEvent<Vec3>> CoinIncreasePosEvent;  ///< Raised for the player, with the coin's world position.

    void OnPlayerTriggered(Collider& collider);

private:
    void PlayCollectAnimation();
};
