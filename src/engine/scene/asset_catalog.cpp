/*
 * Keeps recipes, text readers and scene builders by address in one shared catalog, and wraps their
 * use in held load handles. Templates and texts are looked up when the load runs, so an entry may
 * be added after the request, and an unknown address fails the handle instead of throwing at the
 * caller. Scenes are looked up at the request. Adding to an address in use replaces its entry.
 */
#include "engine/scene/asset_catalog.h"

#include <map>

#include "engine/core/service.h"

namespace AssetCatalog {
namespace {

using ObjectHandle = LoadHandle<Ref<SceneObject>>;

struct Catalog {
    std::map<std::string, Template<>> templates;
    std::map<std::string, std::function<std::string()>> texts;
    std::map<std::string, SceneBuilder> scenes;
};

template <class T>
const T& Lookup(const std::map<std::string, T>& entries, const std::string& address) {
    const auto found = entries.find(address);
    Require(found != entries.end(), "nothing has the address \"{}\"", address);
    return found->second;
}

// The handle refers to the copy, but its inactive parent was made for it too, so destruction
// starts from the root.
void DestroyRoot(const Ref<SceneObject>& object) {
    if (object) object->Root().DestroyImmediately();
}

}  // namespace

void AddTemplate(const std::string& address, Template<> recipe) {
    Service<Catalog>().templates[address] = std::move(recipe);
}

void AddText(const std::string& address, std::function<std::string()> read) {
    Service<Catalog>().texts[address] = std::move(read);
}

void AddScene(const std::string& address, SceneBuilder build) {
    Service<Catalog>().scenes[address] = std::move(build);
}

ObjectHandle InstantiateAsync(const std::string& address, const Placement& placement) {
    // Noted at the request, since a parent destroyed before the load runs would otherwise look
    // like none was asked for.
    const auto instantiate = [address, placement, wantsParent = static_cast<bool>(placement.parent)] {
        Require(!wantsParent || placement.parent, "the parent for \"{}\" is gone", address);
        return Ref<SceneObject>(Lookup(Service<Catalog>().templates, address).Instantiate(placement));
    };
    return ObjectHandle::Start(instantiate).Held([](const Ref<SceneObject>& instance) {
        // Empty if the load was released before it ran, or failed.
        if (instance) instance->DestroyImmediately();
    });
}

ObjectHandle LoadTemplateAsync(const std::string& address) {
    const auto buildDormantCopy = [address] {
        const Template<>& recipe = Lookup(Service<Catalog>().templates, address);
        SceneObject& shelf = SceneObject::Create(address);
        // Switched off before the copy is built below it, so that the copy's components never
        // become due for OnCreate.
        shelf.SetActive(false);
        shelf.KeepAcrossScenes();
        return Ref<SceneObject>(recipe.Instantiate({.parent = shelf}));
    };
    return ObjectHandle::Start(buildDormantCopy).Held(DestroyRoot);
}

LoadHandle<std::string> LoadTextAsync(const std::string& address) {
    return LoadHandle<std::string>::Start([address] { return Lookup(Service<Catalog>().texts, address)(); })
        .Held();
}

LoadHandle<Ref<Scene>> LoadSceneAsync(const std::string& address, LoadMode mode) {
    const auto& scenes = Service<Catalog>().scenes;
    LoadHandle<Ref<Scene>> load;
    // An unknown address leaves the handle empty, which the outcome below turns into a failed
    // load.
    if (scenes.contains(address)) load = Scenes::LoadAsync(address, scenes.at(address), mode);

    // A handle of its own, so that a release does not leave the scene loading for ever.
    const auto outcome = [address, load] {
        Require(load.IsValid(), "nothing has the address \"{}\"", address);
        Require(load.Succeeded(), "{}", load.Failure());
        return load.Result();
    };
    return LoadHandle<Ref<Scene>>::Start(outcome).Held();
}

}  // namespace AssetCatalog
