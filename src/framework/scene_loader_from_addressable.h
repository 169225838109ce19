#pragma once

#include <vector>

#include "framework/base_scene_loader.h"

namespace BrendixCore {

/// Takes scenes from the asset catalog, by address. A request that fails is logged, and still completes.
class SceneLoaderFromAddressable : public BaseSceneLoader {
public:
    void LoadSceneAsync(const std::string& sceneName, LoadMode mode, Completion onComplete) override;
    void UnloadSceneAsync(const std::string& sceneName, Completion onComplete) override;
    Ref<Scene> GetScene(const std::string& sceneName) const override;
    void ClearRuntimeData() override;

private:
    using SceneInstance = LoadHandle<Ref<Scene>>;

    /// Lets go of the loads that failed, and of those whose scene has been unloaded or replaced.
    void ReleaseClosedScenes();

    std::vector<SceneInstance> loadedScenes;
};

}  // namespace BrendixCore
