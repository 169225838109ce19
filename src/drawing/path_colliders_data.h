#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object_pool.h"

namespace Brendix::Draw {

/// The colliders laid along one path, in order. Receivers may switch them on and off.
class PathCollidersData {
public:
    PathCollidersData() = default;
    PathCollidersData(Ref<SceneObject> parent, std::vector<Ref<Collider>> colliders)
        : parent(parent), colliders(std::move(colliders)) {}

    Ref<SceneObject> Parent() const { return parent; }
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }

    /// Hands the objects that carry the colliders back to `pool`. The set goes on naming them.
    void Clear(ObjectPool& pool) const {
        for (const Ref<Collider>& collider : colliders) {
            if (collider) pool.Despawn(*collider->Object().Parent());
        }
    }

private:
    Ref<SceneObject> parent;
    std::vector<Ref<Collider>> colliders;
};

}  // namespace Brendix::Draw
