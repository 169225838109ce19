#pragma once

#include <string>

#include "engine/scene/template.h"
#include "race/wheel_platform.h"
#include "track/booster.h"

/// Lays a booster ahead of its own object, which rides with the player, when the rival is far in front.
class BoosterCreator : public Component {
public:
    std::string enemyTag = "Enemy";  ///< The rival is the root above the object with this tag.
    Ref<Brendix::Vortano::WheelPlatform> wheelPlatform;
    float maxDistanceToPlayer = 15;     ///< The rival's lead beyond which the player gets help.
    float boosterDistanceToPlayer = 5;  ///< Along the track.
    float yOffsetToPlatform = 1.25f;
    float boosterCooldown = 8;  ///< Seconds until another may follow one that was missed.
    LayerMask platformLayerMask;
    Template<Booster> boosterTemplate;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool NeedsBooster() const;
    void LayBooster();
    Vec3 BoosterPosition() const;
    Routine ResetBoosterCooldown();

    Ref<SceneObject> enemy;
    bool boosterAvailable = false;
};
