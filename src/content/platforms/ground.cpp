#include "content/platforms/ground.h"

#include "content/layers.h"

namespace {

/// Deeper than the longest stroke reaches, so that no new rail ever comes out underneath.
constexpr float kThickness = 8;
/// A ramp is a tilted block, whose lower edge juts under the next piece: the thinner, the less.
constexpr float kRampThickness = 4;

BoxCollider& AddBlock(SceneObject& object, int layer, Vec2 heightAndLength, float friction) {
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.SetSize({kLaneWidth, heightAndLength});
    box.SetSharedMaterial(MakePhysicMaterial({.friction = friction}));
    return box;
}

}  // namespace

Collider& AddGround(SceneObject& parent, const Stretch& stretch, float friction) {
    SceneObject& object = parent.AddChild("Ground", stretch.Middle());
    object.SetLocalRotation(LookRotation(stretch.to - stretch.from));

    const float thickness = stretch.IsLevel() ? kThickness : kRampThickness;
    BoxCollider& box =
        AddBlock(object, Layer::kPlatform, {thickness, Distance(stretch.from, stretch.to)}, friction);
    box.SetCenter(kDown * (thickness / 2));
    return box;
}

void AddRidge(SceneObject& parent, Vec3 base, float height) {
    SceneObject& object = parent.AddChild("Ridge", base);
    object.SetLocalRotation(Euler(45, 0, 0));
    AddBlock(object, Layer::kPlatform, Vec2(height * std::numbers::sqrt2_v<float>), 1);
}

void AddRoof(SceneObject& parent, const Stretch& floor, float height, float top) {
    SceneObject& object = parent.AddChild("Roof", floor.Middle() + kUp * ((height + top) / 2));
    AddBlock(object, Layer::kObstacle, {top - height, floor.Length()}, 0);
}

void AddSheerFace(SceneObject& parent, Vec3 foot, float height) {
    constexpr float kDepth = 0.06f;
    constexpr float kBelowTheTop = 0.04f;  // The edge itself gives a hold.
    const float top = height - kBelowTheTop;
    SceneObject& object = parent.AddChild("Face", foot + Vec3(0, (top - kThickness) / 2, -kDepth / 2));
    AddBlock(object, Layer::kObstacle, {top + kThickness, kDepth}, 0);
}
