/*
 * Starts scene loads and unloads and tracks them in one shared State service. Load and Unload
 * raise the starting events, then hand the operation to Follow, which lists its progress until it
 * is done. When it ends, Follow runs the caller's action, raises the ending events and removes the
 * entry. IsLoading and LoadingProgress read nothing but that list, so they cover loads and unloads
 * alike.
 */
#include "framework/core_scene_manager.h"

#include <list>

#include "engine/core/service.h"

namespace BrendixCore::Managers::CoreSceneManager {
namespace {

struct State : Tracked {
    /// The progress of each operation under way.
    std::list<std::function<float()>> _asyncOperations;
    Event<bool> sceneLoadingEvent;
    Event<> loadingStarted;
    Event<> loadingEnded;
    Event<> unloadingStarted;
    Event<> unloadingEnded;
};

/// Counts `operation` as under way until it has ended and both actions have run.
template <class T>
void Follow(const LoadHandle<T>& operation, std::function<void()> onComplete, void (*announceEnd)()) {
    // A failed operation is logged but otherwise ends like a successful one, with the caller's
    // action and the ending events, so code waiting for the end is not left hanging.
    State& state = Service<State>();
    // A list keeps this iterator valid while other operations are added and removed around it. The
    // entry is made before WhenDone is called, so it is there to erase however soon the action
    // runs.
    const auto entry = state._asyncOperations.emplace(state._asyncOperations.end(),
                                                      [operation] { return operation.Progress(); });
    operation.WhenDone(state, [&state, entry, announceEnd, onComplete = std::move(onComplete)](auto& done) {
        if (!done.Succeeded()) Log::Error("A scene failed to load or unload: {}", done.Failure());
        // The entry is erased last, so IsLoading is still true inside the caller's action and the
        // ending events.
        if (onComplete) Guarded(state, onComplete);
        announceEnd();
        state._asyncOperations.erase(entry);
    });
}

template <class NameOrIndex>
void Load(const NameOrIndex& scene, LoadMode mode, std::function<void()> onLoaded) {
    sceneLoadingEvent().Raise(true);
    OnLoadingStarted().Raise();
    Follow(Scenes::LoadAsync(scene, mode), std::move(onLoaded), [] {
        sceneLoadingEvent().Raise(false);
        OnLoadingEnded().Raise();
    });
}

template <class NameOrIndex>
void Unload(const NameOrIndex& scene, std::function<void()> onUnloaded) {
    // This check comes before the events, so a scene that is not open throws without a start being
    // announced.
    Require(Scenes::Find(scene), "the scene {} is not open", scene);
    sceneLoadingEvent().Raise(true);
    OnUnloadingStarted().Raise();
    Follow(Scenes::UnloadAsync(*Scenes::Find(scene)), std::move(onUnloaded),
           [] { OnUnloadingEnded().Raise(); });
}

}  // namespace

void LoadSceneAsync(const std::string& name, LoadMode mode, std::function<void()> onLoaded) {
    Load(name, mode, std::move(onLoaded));
}

void LoadSceneAsync(int sceneIndex, LoadMode mode, std::function<void()> onLoaded) {
    Load(sceneIndex, mode, std::move(onLoaded));
}

void UnloadSceneAsync(const std::string& name, std::function<void()> onUnloaded) {
    Unload(name, std::move(onUnloaded));
}

void UnloadSceneAsync(int index, std::function<void()> onUnloaded) {
    Unload(index, std::move(onUnloaded));
}

bool IsSceneLoaded(const std::string& name) {
    return Scenes::Find(name) != nullptr;
}

bool IsSceneExist(int index) {
    return Scenes::Find(index) != nullptr;
}

bool IsLoading() {
    return !Service<State>()._asyncOperations.empty();
}

float LoadingProgress() {
    const auto& operations = Service<State>()._asyncOperations;
    float average = 0;
    // Two operations at 0.5 and 1 give 0.25 + 0.5 = 0.75. Once the finished one is erased the
    // result falls to 0.5, so progress can go backwards. With no operations the loop body never
    // runs, and nothing is divided by zero.
    for (const auto& progress : operations) average += progress() / static_cast<float>(operations.size());
    return average;
}

Event<bool>& sceneLoadingEvent() {
    return Service<State>().sceneLoadingEvent;
}

Event<>& OnLoadingStarted() {
    return Service<State>().loadingStarted;
}

Event<>& OnLoadingEnded() {
    return Service<State>().loadingEnded;
}

Event<>& OnUnloadingStarted() {
    return Service<State>().unloadingStarted;
}

Event<>& OnUnloadingEnded() {
    return Service<State>().unloadingEnded;
}

}  // namespace BrendixCore::Managers::CoreSceneManager
