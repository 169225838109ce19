/*
 * Loads and unloads scenes through catalog handles, and keeps the finished handles in
 * loadedScenes. A handle enters the list only when its load is done, so GetScene does not find a
 * scene that is still loading. Loading and unloading both end by pruning the list and then calling
 * the completion, which therefore sees the list up to date.
 */
#include "framework/scene_loader_from_addressable.h"

#include "engine/scene/asset_catalog.h"

namespace BrendixCore {

void SceneLoaderFromAddressable::LoadSceneAsync(const std::string& sceneName, LoadMode mode,
                                                Completion onComplete) {
    Log::Info("LoadSceneAsync ready:{}", sceneName);
    const SceneInstance load = AssetCatalog::LoadSceneAsync(sceneName, mode);
    // The name is captured by copy, because the caller's string may be gone when the load
    // finishes.
    load.WhenDone(*this, [this, sceneName, onComplete = std::move(onComplete)](const SceneInstance& done) {
        Log::Info("LoadSceneAsync Completed:{}", sceneName);
        if (!done.Succeeded()) Log::Error("The scene \"{}\" failed to load: {}", sceneName, done.Failure());
        // A failed load is added too, so that the pruning below releases its handle like any
        // other.
        loadedScenes.push_back(done);
        ReleaseClosedScenes();
        if (onComplete) onComplete();
    });
}

void SceneLoaderFromAddressable::UnloadSceneAsync(const std::string& sceneName, Completion onComplete) {
    const Ref<Scene> scene = GetScene(sceneName);
    if (!scene) {
        Log::Error("The scene \"{}\" was not loaded by address, and cannot be unloaded so", sceneName);
        if (onComplete) onComplete();
        return;
    }
    Scenes::UnloadAsync(*scene).WhenDone(*this, [this, onComplete = std::move(onComplete)](const auto&) {
        ReleaseClosedScenes();
        if (onComplete) onComplete();
    });
}

Ref<Scene> SceneLoaderFromAddressable::GetScene(const std::string& sceneName) const {
    for (const SceneInstance& instance : loadedScenes) {
        const Ref<Scene> scene = instance.Result();
        if (scene && scene->Name() == sceneName) return scene;
    }
    return nullptr;
}

void SceneLoaderFromAddressable::ClearRuntimeData() {
    for (const SceneInstance& instance : loadedScenes) instance.Release();
    // From here on GetScene finds nothing, so UnloadSceneAsync refuses scenes loaded earlier.
    loadedScenes.clear();
}

void SceneLoaderFromAddressable::ReleaseClosedScenes() {
    for (const SceneInstance& instance : loadedScenes) {
        if (!instance.Result()) instance.Release();
    }
    // Relies on Release having made the handles invalid, which is how this pass recognises them.
    std::erase_if(loadedScenes, [](const SceneInstance& instance) { return !instance.IsValid(); });
}

}  // namespace BrendixCore
