/*
 * Destroys the children and keeps the parent; entries can turn empty during the walk, so each is
 * checked before use.
 */
#include "framework/transform_extensions.h"

void TransformExtensions::ClearChildren(SceneObject& transform, bool immediate) {
    for (const Ref<SceneObject>& child : transform.Children()) {
        if (!child) continue;  // A sibling took it along.
        if (immediate) {
            child->DestroyImmediately();
        } else {
            child->Destroy();
        }
    }
}
