#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/level_system.h"

/// Moves objects to points drawn at random, one to a point. A level always gets the same placement.
class PlatformRandomPlacer : public Component {
public:
    std::vector<Ref<SceneObject>> objects;  ///< Those left over when the points run out stay where they are.
    std::vector<Ref<SceneObject>> points;
    Ref<BrendixCore::LevelSystem> levelSystem;

protected:
    void OnCreate() override;
};
