#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/load_handle.h"
#include "engine/scene/scene.h"

enum class LoadMode {
    Single,   ///< Replaces every loaded scene; only kept objects survive.
    Additive  ///< Joins the loaded scenes.
};

/// Fills a new, empty scene. No component of it is created before the function returns.
using SceneBuilder = std::function<void(Scene&)>;

/// The build list and the scenes that are open. Loads and unloads happen at the start of the next frame,
/// in the order asked.
class Scenes final {
public:
    /// Puts a scene at the end of the build list.
    static void Register(std::string name, SceneBuilder build);

    /// These throw for a scene that is not on the build list. The handles need no release.
    static LoadHandle<Ref<Scene>> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static LoadHandle<Ref<Scene>> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    /// Loads a scene that need not be on the build list.
    static LoadHandle<Ref<Scene>> LoadAsync(std::string name, SceneBuilder build, LoadMode mode);
    /// Replaces the open scenes before returning.
    static void Load(int buildIndex);
    /// The result is the name of the scene.
    static LoadHandle<std::string> UnloadAsync(Scene& scene);

    /// The first scene of that name or index that is loaded or still loading.
    static Ref<Scene> Find(std::string_view name);
    static Ref<Scene> Find(int buildIndex);

    /// The scene that receives new objects and decides the lighting. There always is one.
    static Scene& Active();
    static void SetActive(Scene& scene);

    static Event<Scene&>& OnLoaded();
    /// Raised once the scene's objects are gone.
    static Event<Scene&>& OnUnloaded();
    /// Raised with the name of the scene that was active before.
    static Event<const std::string&>& OnActiveChanged();

    /// Searches over the active objects of every scene, kept ones included.
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static Ref<SceneObject> FindNamed(std::string_view name, Search search = Search::ActiveOnly);
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly);
    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly);

    /// Destroys every object, kept ones last. Called by the engine at the end of the run.
    static void DestroyAll();

private:
    friend class SceneObject;
    struct State;

    static Scene& Kept();
    static Scene& Receiving();
    static std::vector<SceneObject*> Holders();
    static Ref<SceneObject> FindObject(Search search, const std::function<bool(const SceneObject&)>& matches);
    static Scene& Open(std::string name, int buildIndex);
    static LoadHandle<Ref<Scene>> Schedule(Scene& scene, SceneBuilder build, LoadMode mode);
    static void Fill(Scene& scene, const SceneBuilder& build, LoadMode mode);
    static void ReplaceLoadedScenesWith(Scene& successor);
    static void DestroyObjects(Scene& scene);
    static void Close(Scene& scene);
};

template <class T>
std::vector<Ref<T>> Scenes::FindAll(Search search) {
    std::vector<Ref<T>> all;
    for (SceneObject* holder : Holders()) {
        const auto found = holder->FindAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> Scenes::FindFirst(Search search) {
    for (SceneObject* holder : Holders()) {
        if (const Ref<T> found = holder->FindInChildren<T>(search)) return found;
    }
    return nullptr;
}
