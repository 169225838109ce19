#pragma once

#include <functional>
#include <string>

#include "engine/scene/load_handle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

/// Templates, texts and scenes by address. A load of an unknown address fails. Every handle given out is
/// the caller's to release.
namespace AssetCatalog {

void AddTemplate(const std::string& address, Template<> recipe);
/// `read` gives the text, or throws, each time it is loaded.
void AddText(const std::string& address, std::function<std::string()> read);
/// The scene is named after its address.
void AddScene(const std::string& address, SceneBuilder build);

/// Releasing the handle destroys the instance, if it is still there. The load fails if the parent that
/// was asked for is gone by then.
LoadHandle<Ref<SceneObject>> InstantiateAsync(const std::string& address, const Placement& placement = {});

/// The template itself: a copy to read from, whose components never run. It lasts until the release.
LoadHandle<Ref<SceneObject>> LoadTemplateAsync(const std::string& address);

LoadHandle<std::string> LoadTextAsync(const std::string& address);

/// Releasing the handle leaves the scene as it is.
LoadHandle<Ref<Scene>> LoadSceneAsync(const std::string& address, LoadMode mode);

}  // namespace AssetCatalog

/// A field that names one entry of the catalog.
class AssetReference {
public:
    explicit AssetReference(std::string address = "") : address(std::move(address)) {}

    const std::string& Address() const { return address; }

private:
    std::string address;
};
