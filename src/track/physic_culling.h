#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

/// Keeps a body frozen, and the colliders at and below its own object off, unless the player is near.
class PhysicCulling : public Component {
public:
    Ref<RigidBody> body;
    std::string playerTag = "Player";
    float positiveDistTolerance = 15;     ///< How far ahead of the player the body is live.
    float negativeDistanceTolerance = 5;  ///< How far behind.
    float delay = 1;                      ///< Game time, from the launch, before which nothing is culled.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<Collider>> colliders;
    Ref<SceneObject> player;
};
