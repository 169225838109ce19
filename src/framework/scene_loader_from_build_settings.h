/*
 * Forwards loading and unloading to CoreSceneManager and looks scenes up through Scenes. It keeps
 * no record of its own, so which object asked for a scene makes no difference to GetScene.
 */
#pragma once

#include "framework/base_scene_loader.h"
#include "framework/core_scene_manager.h"

namespace BrendixCore {

/// Takes scenes from the build list.
class SceneLoaderFromBuildSettings : public BaseSceneLoader {
public:
    void LoadSceneAsync(const std::string& sceneName, LoadMode mode, Completion onComplete) override {
        Managers::CoreSceneManager::LoadSceneAsync(sceneName, mode, std::move(onComplete));
    }
    void UnloadSceneAsync(const std::string& sceneName, Completion onComplete) override {
        Managers::CoreSceneManager::UnloadSceneAsync(sceneName, std::move(onComplete));
    }
    Ref<Scene> GetScene(const std::string& sceneName) const override { return Scenes::Find(sceneName); }
    // Empty because this loader holds no handles to release.
    void ClearRuntimeData() override {}
};

}  // namespace BrendixCore
