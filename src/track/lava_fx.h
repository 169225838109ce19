#pragma once

#include "track/effect_pool.h"
#include "track/lava_obstacle.h"

/// Shows a lava's burns, at its own object's x and y.
class LavaFx : public Component {
public:
    Ref<LavaObstacle> lava;
    EffectPool burnFxPool;
    float effectPeriod = 0.2f;  ///< Least seconds between two effects.
    Event<> OnPlayFx;

protected:
    void OnEnable() override;

private:
    void OnBurning(Vec3 railPosition);

    Cooldown lastEffectTime;
};
