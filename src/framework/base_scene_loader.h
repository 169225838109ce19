#pragma once

#include <functional>
#include <string>

#include "engine/core/asset.h"
#include "engine/scene/scenes.h"

/// A way of loading and unloading scenes by name.
class BaseSceneLoader : public Asset {
public:
    using Completion = std::function<void()>;  ///< May be empty.

    virtual void LoadSceneAsync(const std::string& sceneName, LoadMode mode, Completion onComplete) = 0;
    virtual void UnloadSceneAsync(const std::string& sceneName, Completion onComplete) = 0;
    /// None when the loader has no scene of that name.
    virtual Ref<Scene> GetScene(const std::string& sceneName) const = 0;
    virtual void ClearRuntimeData() = 0;
};
