#include "drawing/path_collider_creator.h"

#include "drawing/helper_util.h"

namespace Brendix::Draw {
namespace {

std::vector<Vec3> ThinnedOut(std::span<const Vec3> points, float leastSpacing) {
    std::vector<Vec3> kept;
    for (const Vec3 point : points) {
        if (kept.empty() || Distance(kept.back(), point) >= leastSpacing) kept.push_back(point);
    }
    return kept;
}

}  // namespace

void PathColliderCreator::OnFirstFrame() {
    CreateParent();
}

void PathColliderCreator::GenerateColliders(const PathData& pathData) {
    const std::vector<Vec3> points =
        ThinnedOut(HelperUtil::ReorganizePoints(pathData.Points(), spacing), leastSpacing);
    std::exchange(collidersData, {}).Clear(*pool);

    SceneObject& holder = CollidersParent();
    collidersData = LayColliders(points, holder);
    AttachCollidersToPivot(holder);
    OnCollidersGenerated.Raise(collidersData);
}

SceneObject& PathColliderCreator::CollidersParent() {
    if (!collidersParent) CreateParent();
    return *collidersParent;
}

void PathColliderCreator::CreateParent() {
    collidersParent = SceneObject::Create("Colliders Parent");
}

PathCollidersData PathColliderCreator::LayColliders(std::span<const Vec3> points, SceneObject& holder) const {
    holder.SetParent(nullptr, Keep::LocalPose);
    holder.SetPose({}, {});
    holder.SetLocalScale(Vec3(1));

    std::vector<Ref<Collider>> colliders;
    for (const Vec3 point : points) {
        const Ref<Collider> collider = pool->Spawn(holder).FindInChildren<Collider>();
        collider->Object().SetPosition(point);
        colliders.push_back(collider);
    }
    return {holder, std::move(colliders)};
}

/// Keeps the row where it was laid, but does not undo the pivot's scale: that may be a pop-in or a shrink,
/// even to nothing, and the row must have its normal size once it has passed.
void PathColliderCreator::AttachCollidersToPivot(SceneObject& holder) const {
    const Quat worldToPivot = Inverse(parent->Rotation());
    holder.SetParent(parent, Keep::LocalPose);
    holder.SetLocalPosition(worldToPivot * -parent->Position());
    holder.SetLocalRotation(worldToPivot);
}

}  // namespace Brendix::Draw
