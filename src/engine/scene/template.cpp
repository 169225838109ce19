/*
 * Builds and places an object tree inside a build scope; nested in another build, its components
 * wait for the outermost scope.
 */
#include "engine/scene/template.h"

SceneObject& BuildObject(const std::string& name, const std::function<void(SceneObject&)>& build,
                         const Placement& placement) {
    Ref<SceneObject> root;
    {
        const BuildScope scope;
        root = SceneObject::Create(name);
        try {
            build(*root);
            if (placement.parent) root->SetParent(placement.parent, placement.keep);
            if (placement.position) root->SetPosition(*placement.position);
            if (placement.rotation) root->SetRotation(*placement.rotation);
        } catch (...) {
            // Runs while the scope is still open, ahead of the creation its end may trigger.
            root->DestroyImmediately();
            throw;
        }
    }
    return *root;
}
