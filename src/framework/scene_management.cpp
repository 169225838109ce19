/*
 * Runs one routine per requested scene and counts the finished ones; the routine that reaches the
 * requested number completes the set. Completion calls the callback, moves the travelling objects,
 * then unloads the listed scenes. The two counters are shared by the routines, so they describe
 * one set at a time.
 */
#include "framework/scene_management.h"

namespace BrendixCore::Utils {
namespace {

Ref<Scene> FindLoaded(const std::string& name) {
    const Ref<Scene> scene = Scenes::Find(name);
    // A scene that exists but has not finished loading counts as absent.
    return scene && scene->IsLoaded() ? scene : nullptr;
}

}  // namespace

void SceneManagement::LoadScenes(const std::vector<SceneField>& scenesToLoad) {
    // Set before the routines start, because a scene that is already there is counted without
    // waiting a frame. An empty list starts no routine, so no completion follows.
    countScenesToLoad = static_cast<int>(scenesToLoad.size());
    for (const SceneField& scene : scenesToLoad) StartRoutine(LoadScene(scene));
}

void SceneManagement::SetScenesToUnload(std::vector<SceneField> scenesToUnload) {
    currentScenesToUnload = std::move(scenesToUnload);
}

void SceneManagement::SetActiveSceneManually(Scene& scene) {
    // Otherwise the next scene to load would take the active place again.
    lastLoadedSceneIsActive = false;
    Activate(scene);
}

void SceneManagement::OnCreate() {
    if (singleton) return Object().DestroyImmediately();
    singleton = this;
    Object().KeepAcrossScenes();
}

void SceneManagement::OnEnable() {
    ListenWhileEnabled(Scenes::OnLoaded(), &SceneManagement::OnSceneLoaded);
    ListenWhileEnabled(Scenes::OnActiveChanged(), &SceneManagement::OnActiveSceneChanged);
    ListenWhileEnabled(Scenes::OnUnloaded(), &SceneManagement::OnSceneUnloaded);
}

void SceneManagement::OnSceneLoaded(Scene& scene) {
    Log::Info("Scene loaded sucessufully: {}", scene.Name());
    if (lastLoadedSceneIsActive) Activate(scene);
}

void SceneManagement::OnActiveSceneChanged(const std::string& previousName) {
    Log::Info("Active scene changed. Previour scene: {}", previousName);
}

void SceneManagement::OnSceneUnloaded(Scene& scene) {
    Log::Info("Scene {} unloaded", scene.Name());
}

void SceneManagement::Activate(Scene& scene) {
    activeScene = scene;
    Scenes::SetActive(scene);
}

// The name is taken by value, since the routine lives on after the caller's list may be gone.
Routine SceneManagement::LoadScene(std::string name) {
    if (!FindLoaded(name)) {
        const auto load = Scenes::LoadAsync(name, LoadMode::Additive);
        while (!load.IsDone()) {
            Log::Info("Loading scene: {:g} %", load.Progress() * 100);
            co_await NextFrame();
        }
    }
    Log::Info("{}", ++countCurrentLoadedScenes);
    // With three scenes, one of them already there, the count goes 1, 2, 3, and the third routine
    // completes the set.
    if (countCurrentLoadedScenes >= countScenesToLoad) CompleteSet();
}

void SceneManagement::CompleteSet() {
    // Reset first, since the callback may ask for the next set.
    countCurrentLoadedScenes = 0;
    if (SceneLoadCallback) SceneLoadCallback();
    // Comes before the unloading, so that travellers leave a scene that is about to go. With
    // objects to move, a scene must have been made active through Activate by now.
    for (const Ref<SceneObject>& traveller : objectsToMoveToActiveScene) traveller->MoveToScene(*activeScene);
    UnloadScenes();
}

void SceneManagement::UnloadScenes() {
    for (const SceneField& field : currentScenesToUnload) {
        // The list is kept after use, so names from an earlier set can still be in it; those no
        // longer loaded are skipped.
        if (const Ref<Scene> scene = FindLoaded(field)) Scenes::UnloadAsync(*scene);
    }
    Log::Info("{}", currentScenesToUnload.size());
}

}  // namespace BrendixCore::Utils
