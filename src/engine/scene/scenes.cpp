/*
 * Keeps the build list and the open scenes, and takes a scene from opening through filling to
 * closing. A load opens an empty scene at once; Fill, run by the handle or directly by Load, then
 * lets the builder put objects in it and raises the loaded event. Unloading destroys the objects
 * first and closes the scene afterwards. All of this shares one State service, whose order of
 * opening decides which scene a search finds first. Object searches walk the holders of the open
 * scenes and then that of the kept one.
 */
#include "engine/scene/scenes.h"

#include "engine/core/service.h"

struct Scenes::State {
    struct Entry {
        std::string name;
        SceneBuilder build;
    };

    std::vector<Entry> buildList;
    // Owned through pointers, so that a Scene& stays valid when another scene opens and the vector
    // grows.
    std::vector<std::unique_ptr<Scene>> open;
    // Stands outside `open`, so replacing the loaded scenes leaves its objects alone.
    Scene kept{"Kept objects", -1};
    Ref<Scene> active;
    Ref<Scene> beingBuilt;
    Event<Scene&> loaded;
    Event<Scene&> unloaded;
    Event<const std::string&> activeChanged;

    const Entry& EntryAt(int buildIndex) const {
        Require(buildIndex >= 0 && buildIndex < std::ssize(buildList), "the build list has no scene {}",
                buildIndex);
        return buildList[buildIndex];
    }

    template <class Predicate>
    Ref<Scene> FindOpen(Predicate matches) const {
        const auto found = std::ranges::find_if(open, [&](const auto& scene) { return matches(*scene); });
        return found == open.end() ? nullptr : found->get();
    }
};

void Scenes::Register(std::string name, SceneBuilder build) {
    Service<State>().buildList.push_back({std::move(name), std::move(build)});
}

LoadHandle<Ref<Scene>> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    const auto& buildList = Service<State>().buildList;
    const auto entry = std::ranges::find(buildList, name, &State::Entry::name);
    Require(entry != buildList.end(), "the build list has no scene \"{}\"", name);
    return LoadAsync(static_cast<int>(entry - buildList.begin()), mode);
}

LoadHandle<Ref<Scene>> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    const State::Entry& entry = Service<State>().EntryAt(buildIndex);
    // The scene is opened now and filled later, so Find can already return it in between.
    return Schedule(Open(entry.name, buildIndex), entry.build, mode);
}

LoadHandle<Ref<Scene>> Scenes::LoadAsync(std::string name, SceneBuilder build, LoadMode mode) {
    return Schedule(Open(std::move(name), -1), std::move(build), mode);
}

void Scenes::Load(int buildIndex) {
    // A copy, because the builder may register scenes while it runs, and a growing build list
    // would move the entry that Fill still refers to.
    const State::Entry entry = Service<State>().EntryAt(buildIndex);
    Fill(Open(entry.name, buildIndex), entry.build, LoadMode::Single);
}

LoadHandle<std::string> Scenes::UnloadAsync(Scene& scene) {
    return LoadHandle<std::string>::Start([scene = Ref<Scene>(scene), name = scene.Name()] {
        // Destroying objects may run code that closes this very scene, so the reference is checked
        // again before Close. The name was taken at the call and is returned even if the scene is
        // gone.
        if (scene) DestroyObjects(*scene);
        if (scene) Close(*scene);
        return name;
    });
}

Ref<Scene> Scenes::Find(std::string_view name) {
    return Service<State>().FindOpen([&](const Scene& scene) { return scene.name == name; });
}

Ref<Scene> Scenes::Find(int buildIndex) {
    // Scenes off the build list carry -1, so searching for it would return whichever of them
    // opened first.
    if (buildIndex < 0) return nullptr;
    return Service<State>().FindOpen([&](const Scene& scene) { return scene.buildIndex == buildIndex; });
}

Scene& Scenes::Active() {
    State& state = Service<State>();
    // With no active scene, the loaded one that opened first takes over; one still waiting to be
    // filled is passed over.
    if (!state.active) state.active = state.FindOpen([](const Scene& scene) { return scene.loaded; });
    if (!state.active) {
        state.active = Open("Untitled", -1);
        state.active->loaded = true;
    }
    return *state.active;
}

void Scenes::SetActive(Scene& scene) {
    State& state = Service<State>();
    // The new scene is in place before the event, so a handler that calls Active gets it.
    const Ref<Scene> previous = std::exchange(state.active, scene);
    if (previous != state.active) state.activeChanged.Raise(previous ? previous->Name() : "");
}

Event<Scene&>& Scenes::OnLoaded() {
    return Service<State>().loaded;
}

Event<Scene&>& Scenes::OnUnloaded() {
    return Service<State>().unloaded;
}

Event<const std::string&>& Scenes::OnActiveChanged() {
    return Service<State>().activeChanged;
}

Ref<SceneObject> Scenes::FindWithTag(std::string_view tag) {
    return FindObject(Search::ActiveOnly, [&](const SceneObject& object) { return object.Tag() == tag; });
}

Ref<SceneObject> Scenes::FindNamed(std::string_view name, Search search) {
    return FindObject(search, [&](const SceneObject& object) { return object.Name() == name; });
}

void Scenes::DestroyAll() {
    // What is destroyed may leave new objects behind, even in a scene that was emptied before.
    while (FindObject(Search::All, [](const SceneObject&) { return true; })) {
        for (SceneObject* holder : Holders()) DestroyObjects(*holder->scene);
    }
}

Scene& Scenes::Kept() {
    return Service<State>().kept;
}

Scene& Scenes::Receiving() {
    // While a builder runs, new objects go to the scene it fills, even if another is active, as in
    // an additive load.
    const Ref<Scene> beingBuilt = Service<State>().beingBuilt;
    return beingBuilt ? *beingBuilt : Active();
}

std::vector<SceneObject*> Scenes::Holders() {
    std::vector<SceneObject*> holders;
    for (const auto& scene : Service<State>().open) holders.push_back(scene->holder.get());
    holders.push_back(Kept().holder.get());
    return holders;
}

Ref<SceneObject> Scenes::FindObject(Search search, const std::function<bool(const SceneObject&)>& matches) {
    Ref<SceneObject> found;
    const auto visit = [&](SceneObject& object) {
        // A holder has its `scene` set and is no result. If holders could match, the loop in
        // DestroyAll would never end.
        if (!object.scene && matches(object)) found = object;
        return static_cast<bool>(found);
    };
    for (SceneObject* holder : Holders()) {
        if (holder->Walk(search, visit)) break;
    }
    return found;
}

Scene& Scenes::Open(std::string name, int buildIndex) {
    return *Service<State>().open.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex));
}

LoadHandle<Ref<Scene>> Scenes::Schedule(Scene& scene, SceneBuilder build, LoadMode mode) {
    return LoadHandle<Ref<Scene>>::Start([scene = Ref<Scene>(scene), build = std::move(build), mode] {
        Fill(*scene, build, mode);
        return scene;
    });
}

void Scenes::Fill(Scene& scene, const SceneBuilder& build, LoadMode mode) {
    if (mode == LoadMode::Single) ReplaceLoadedScenesWith(scene);

    State& state = Service<State>();
    const Ref<Scene> stillOpen = scene;
    {
        // Unless an outer scope is open, components are created at the end of this block. By then
        // the scene counts as loaded and `beingBuilt` is cleared, so objects they make go to the
        // active scene.
        const BuildScope scope;
        state.beingBuilt = scene;
        Guarded(scene, [&] { build(scene); });
        state.beingBuilt = nullptr;
        scene.loaded = true;
    }
    // A component may have replaced the scene as it was created.
    if (stillOpen) state.loaded.Raise(scene);
}

void Scenes::ReplaceLoadedScenesWith(Scene& successor) {
    std::vector<Ref<Scene>> replaced;
    for (const auto& scene : Service<State>().open) {
        // Scenes that are open but not yet filled are spared, the successor among them, so loads
        // still waiting keep their scene.
        if (scene->loaded) replaced.emplace_back(*scene);
    }
    for (const Ref<Scene>& scene : replaced) DestroyObjects(*scene);
    // Comes before the closing, so that Close does not find the old scene active. Replacing A with
    // B thus raises OnActiveChanged once, with "A".
    SetActive(successor);
    for (const Ref<Scene>& scene : replaced) Close(*scene);
}

void Scenes::DestroyObjects(Scene& scene) {
    for (const Ref<SceneObject>& root : scene.Roots()) {
        if (root) root->DestroyImmediately();
    }
}

void Scenes::Close(Scene& scene) {
    DestroyObjects(scene);  // Whatever the first ones made as they were destroyed.

    State& state = Service<State>();
    const auto place = std::ranges::find(state.open, &scene, &std::unique_ptr<Scene>::get);
    // Ownership moves to a local, so the scene is out of `open` before the events, yet `scene`
    // stays valid until the handlers return.
    const std::unique_ptr<Scene> closed = std::move(*place);
    state.open.erase(place);
    closed->loaded = false;
    if (state.active.Get() == &scene) {
        state.active = nullptr;
        state.activeChanged.Raise(scene.Name());
    }
    state.unloaded.Raise(scene);
}
