#pragma once

#include <unordered_map>

#include "engine/core/cooldown.h"
#include "track/effect_pool.h"
#include "track/ice_platform.h"
#include "track/water_platform.h"

/// The base of the effects that show a vehicle's grip: one slow ripple for little, two fast ones for much.
class RippleFx : public Component {
public:
    EffectPool slowFxPool;
    EffectPool fastFxPool;
    float effectPeriod = 0.35f;  ///< Least seconds between two ripples.
    float minPercentToActivateFastFx = 0.4f;

protected:
    void PlayRipples(Vec3 position, float grip);
};

/// Ripples where a vehicle strikes the ice. All vehicles share the period.
class IceFx : public RippleFx {
public:
    Ref<IcePlatform> waterPlatform;

protected:
    void OnEnable() override;

private:
    void OnWheelEnter(const RailCollisionData& data);

    Cooldown lastEffectTime;
};

/// Ripples around each body in the water, at its own object's x and y. Each body has its own period.
class WaterFx : public RippleFx {
public:
    Ref<WaterPlatform> waterPlatform;

protected:
    void OnEnable() override;

private:
    void OnWheelStay(const RailTriggerData& data);

    std::unordered_map<Ref<RigidBody>, Cooldown> bodiesByTime;
};
