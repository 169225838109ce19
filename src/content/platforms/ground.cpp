#include "content/platforms/ground.h"

#include "content/layers.h"
#include "engine/geometry/mesh_builder.h"

namespace {

/// A rail that appears inside the ground is pushed out by the shorter way, which has to be up.
constexpr float kThickness = 8;

Collider& AddBlock(SceneObject& object, const Stretch& stretch) {
    auto& box = object.Add<BoxCollider>();
    box.SetSize({kLaneWidth, kThickness, stretch.Length()});
    box.SetCenter(stretch.Middle() + kDown * (kThickness / 2));
    return box;
}

Collider& AddRamp(SceneObject& object, const Stretch& stretch) {
    std::vector<Vec3> corners;
    for (const Vec3 end : {stretch.from, stretch.to}) {
        for (const float x : {-kLaneWidth / 2, kLaneWidth / 2}) {
            corners.push_back(end + Vec3(x, 0, 0));
            corners.push_back(end + Vec3(x, -kThickness, 0));
        }
    }
    const auto mesh = std::make_shared<Mesh>("ramp");
    mesh->SetVertices(std::move(corners));

    auto& hull = object.Add<MeshCollider>();
    hull.SetConvex(true);
    hull.SetSharedMesh(mesh);
    return hull;
}

}  // namespace

Collider& AddGroundCollider(SceneObject& object, const Stretch& stretch) {
    object.SetLayer(Layer::kPlatform);
    Collider& collider =
        stretch.from.y == stretch.to.y ? AddBlock(object, stretch) : AddRamp(object, stretch);
    collider.SetSharedMaterial(MakePhysicMaterial({.friction = 1}));
    return collider;
}
