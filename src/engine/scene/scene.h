#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    Scene(std::string name, int buildIndex);

    const std::string& Name() const { return name; }
    /// False while the scene is still loading.
    bool IsLoaded() const { return loaded; }
    std::string DebugName() const override { return name; }

    SceneObject& AddObject(std::string objectName, Vec3 position = {});
    std::vector<Ref<SceneObject>> Roots() const { return holder->Children(); }

private:
    friend class SceneObject;
    friend class Scenes;

    std::string name;
    int buildIndex;  ///< -1 for a scene that is not on the build list.
    bool loaded = false;
    std::unique_ptr<SceneObject> holder;
};
