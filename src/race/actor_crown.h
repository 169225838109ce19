#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

/// A crown that grows while its vehicle leads and shrinks away otherwise. Nobody wears one on a tie.
class ActorCrown : public Component {
public:
    SharedValue<float> playerProgressionRatio;
    SharedValue<float> enemyProgressionRatio;
    bool isPlayer = false;
    float scaleSpeed = 15;  ///< Smoothing rate, per second.

protected:
    void OnCreate() override { Object().SetLocalScale(Vec3(0)); }

private:
    void OnFrame() override;
};
