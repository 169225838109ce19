#pragma once

#include <unordered_map>

#include "engine/core/cooldown.h"
#include "engine/physics/collider.h"
#include "race/rail_scaler.h"

/// Burns down, a little at a time, each rail that stays in it.
class LavaObstacle : public Component {
public:
    float burnPeriod = 0.1f;        ///< Least seconds between two burns of one rail.
    float downScaleAmount = 0.05f;  ///< The scale that a burn takes off.
    Event<Vec3> OnBurning;          ///< With the rail's world position.

    void OnActorStay(Collider& collider);

private:
    std::unordered_map<Ref<RailScaler>, Cooldown> railsByTime;
};
