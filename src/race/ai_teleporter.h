#pragma once

#include <array>
#include <string>

#include "engine/physics/physics.h"

/// Moves the rival, whose root it is on, up behind the player when it has fallen too far back.
class AITeleporter : public Component {
public:
    std::string playerTag = "Player";  ///< Looked up once, in the first frame.
    float maxDistanceToPlayer = 15;
    float closeDistanceToPlayer = 5;  ///< About how far behind the player the rival is put down.
    float yOffsetToPlatform = 1.25f;
    LayerMask platformLayerMask;
    float teleportDuration = 0.2f;  ///< Seconds.

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
    Vec3 FindLanding();

    Ref<SceneObject> player;
    std::array<RaycastHit, 10> raycastHits;
};
