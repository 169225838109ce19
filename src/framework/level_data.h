#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "framework/scene_field.h"

namespace BrendixCore {

/// The definition of one level.
class LevelData : public Asset {
public:
    bool hasScene = false;  ///< Whether `levelScene` is loaded on top of the main scene.
    Utils::SceneField levelScene;

    bool HasScene() const { return hasScene; }
    const Utils::SceneField& LevelScene() const { return levelScene; }

    virtual void Loaded() {}
    virtual void Unloaded() {}
};

using LevelDataEvent = Event<LevelData&>;

}  // namespace BrendixCore
