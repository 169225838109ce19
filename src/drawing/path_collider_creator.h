#pragma once

#include <span>

#include "drawing/path_colliders_data.h"
#include "drawing/path_data.h"

namespace Brendix::Draw {

/// Lays a row of pooled colliders along a path and hangs it on a pivot, in place of the row before.
class PathColliderCreator : public Component {
public:
    Ref<ObjectPool> pool;     ///< Its template has the collider on a child of its root.
    Ref<SceneObject> parent;  ///< The pivot. At rest its scale is 1; the row shrinks and grows with it.
    float spacing = 0.1f;     ///< Longer gaps of the path are filled at this step, in world units.
    /// A point nearer than this to the collider before gets none, which bounds what a slow stroke costs.
    float leastSpacing = 0;

    Event<const PathCollidersData&> OnCollidersGenerated;

    /// The path's points are in the world.
    void GenerateColliders(const PathData& pathData);
    SceneObject& CollidersParent();

protected:
    void OnFirstFrame() override;

private:
    void CreateParent();
    PathCollidersData LayColliders(std::span<const Vec3> points, SceneObject& holder) const;
    void AttachCollidersToPivot(SceneObject& holder) const;

    Ref<SceneObject> collidersParent;
    PathCollidersData collidersData;
};

}  // namespace Brendix::Draw
