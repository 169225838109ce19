#pragma once

#include <string>

#include "engine/scene/asset_catalog.h"

namespace AddressableExtensions {

/// Destroys the instance, if it is still there, and lets go of its load. A pending load is cancelled.
template <class TComponent>
void ReleaseInstance(const LoadHandle<Ref<TComponent>>& handle) {
    handle.Release();
}

}  // namespace AddressableExtensions

/// The address of a template with a `TComponent` on its root. Its loads give that component, or none for a
/// template that lacks it.
template <class TComponent>
class ComponentReference : public AssetReference {
public:
    using Handle = LoadHandle<Ref<TComponent>>;
    using AssetReference::AssetReference;

    /// The instance is always unrotated.
    Handle InstantiateAsync(Vec3 position, Quat /*rotation*/, Ref<SceneObject> parent) const {
        return Instantiate({.parent = parent, .position = position, .rotation = Quat()});
    }

    Handle InstantiateAsync(Ref<SceneObject> parent, bool instantiateInWorldSpace) const {
        const Keep keep = instantiateInWorldSpace ? Keep::WorldPose : Keep::LocalPose;
        return Instantiate({.parent = parent, .keep = keep});
    }

    Handle LoadAssetAsync() const { return AssetCatalog::LoadTemplateAsync(Address()).Then(&ObjectReady); }

    void ReleaseInstance(const Handle& handle) const { AddressableExtensions::ReleaseInstance(handle); }

    /// Whether the template with this root may be referred to. A path alone never tells.
    bool ValidateAsset(const SceneObject& root) const { return root.Find<TComponent>() != nullptr; }
    bool ValidateAsset(const std::string& /*path*/) const { return false; }

private:
    Handle Instantiate(const Placement& placement) const {
        return AssetCatalog::InstantiateAsync(Address(), placement).Then(&ObjectReady);
    }

    static Ref<TComponent> ObjectReady(Ref<SceneObject> root) { return root->Find<TComponent>(); }
};
