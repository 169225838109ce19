#pragma once

#include <functional>
#include <string>

#include "engine/scene/scenes.h"

/// Loads and unloads the scenes of the build list, and keeps count of what is under way. Asking for a scene
/// that is not there throws. Completion actions may be empty.
namespace BrendixCore::Managers::CoreSceneManager {

void LoadSceneAsync(const std::string& name, LoadMode mode, std::function<void()> onLoaded);
void LoadSceneAsync(int sceneIndex, LoadMode mode, std::function<void()> onLoaded);
void UnloadSceneAsync(const std::string& name, std::function<void()> onUnloaded);
void UnloadSceneAsync(int index, std::function<void()> onUnloaded);

/// Whether the scene is loaded or still loading.
bool IsSceneLoaded(const std::string& name);
bool IsSceneExist(int index);

bool IsLoading();
/// The average over the operations under way, from 0 to 1; 0 when there are none.
float LoadingProgress();

/// Raised with true when a load or an unload starts, and with false when a load ends.
Event<bool>& sceneLoadingEvent();
Event<>& OnLoadingStarted();
Event<>& OnLoadingEnded();
Event<>& OnUnloadingStarted();
Event<>& OnUnloadingEnded();

}  // namespace BrendixCore::Managers::CoreSceneManager
