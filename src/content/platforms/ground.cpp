#include "content/platforms/ground.h"

#include "content/layers.h"

namespace {

/// Deeper than the longest stroke reaches, so that no new rail ever comes out underneath.
constexpr float kThickness = 8;
/// A ramp is a tilted block, whose lower edge juts into the next piece: the thinner, the less.
constexpr float kRampThickness = 4;

}  // namespace

Collider& AddGroundCollider(SceneObject& parent, const Stretch& stretch) {
    SceneObject& block = parent.AddChild("Ground", stretch.Middle());
    block.SetLayer(Layer::kPlatform);
    block.SetLocalRotation(LookRotation(stretch.to - stretch.from));

    const float thickness = stretch.from.y == stretch.to.y ? kThickness : kRampThickness;
    auto& box = block.Add<BoxCollider>();
    box.SetSize({kLaneWidth, thickness, Distance(stretch.from, stretch.to)});
    box.SetCenter(kDown * (thickness / 2));
    box.SetSharedMaterial(MakePhysicMaterial({.friction = 1}));
    return box;
}
