#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

/// Shows the freeze power-up's button once the rival is far ahead and a rewarded video is ready. It never
/// hides the button.
class FreezeEnemyButton : public Component {
public:
    SharedValue<Vec3> playerPos;
    SharedValue<Vec3> enemyPos;
    Ref<SceneObject> buttonPivot;    ///< Starts inactive.
    float maxDistanceToPlayer = 15;  ///< The rival's lead along z beyond which the button is offered.

private:
    void OnFrame() override;
};
