#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "framework/scene_field.h"

namespace BrendixCore::Utils {

/// Adds a set of scenes and, once all are there, moves objects over and unloads another set. It is kept.
class SceneManagement : public Component {
public:
    static inline Ref<SceneManagement> singleton;

    std::function<void()> SceneLoadCallback;  ///< Called when a whole set has loaded.
    bool lastLoadedSceneIsActive = false;     ///< Whether every newly loaded scene becomes the active one.
    std::vector<Ref<SceneObject>> objectsToMoveToActiveScene;

    /// A scene that is already there counts as loaded.
    void LoadScenes(const std::vector<SceneField>& scenesToLoad);
    void SetScenesToUnload(std::vector<SceneField> scenesToUnload);
    void SetActiveSceneManually(Scene& scene);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSceneLoaded(Scene& scene);
    void OnActiveSceneChanged(const std::string& previousName);
    void OnSceneUnloaded(Scene& scene);

    void Activate(Scene& scene);
    Routine LoadScene(std::string name);
    void CompleteSet();
    void UnloadScenes();

    Ref<Scene> activeScene;
    std::vector<SceneField> currentScenesToUnload;
    int countCurrentLoadedScenes = 0;
    int countScenesToLoad = 0;
};

}  // namespace BrendixCore::Utils
