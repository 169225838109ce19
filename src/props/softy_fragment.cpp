/*
 * Joins fragments in pairs, breaks one away from its partners, and destroys it once it has fallen
 * far enough. Both fragments of a pair record the joint, so either side can find it or break it.
 */
#include "props/softy_fragment.h"

#include "props/softy_shape.h"

namespace Brendix::Softy {

bool SoftyFragment::HasConnection(const SoftyFragment& other) const {
    return std::ranges::any_of(joints,
                               [&](const SoftyJoint& joint) { return joint.HasConnection(*this, other); });
}

void SoftyFragment::ConnectToSoftyShape(Softy::SoftyShape& shape) {
    softyShape = shape;
}

void SoftyFragment::ConnectToSoftyFragment(SoftyFragment& other) {
    Require(jointConfig, "the fragment \"{}\" has no joint configuration", Object().Name());
    for (const SoftyFragment* fragment : {this, &other}) {
        Require(fragment->body, "the fragment \"{}\" has no body", fragment->Object().Name());
    }
    const SoftyJoint joint(*this, other, *jointConfig);
    AddJoint(joint);
    other.AddJoint(joint);
}

void SoftyFragment::ConnectToSoftyFragments(std::span<const Ref<SoftyFragment>> others) {
    for (const Ref<SoftyFragment>& other : others) ConnectToSoftyFragment(*other);
}

void SoftyFragment::BreakAllJoints() {
    if (!IsConnected()) return;

    heightAtBreak = Object().Position().y;
    Object().SetParent(nullptr);
    body->SetKinematic(false);
    body->AddExplosionForce(breakForce, Object().Position(), /*radius=*/1, /*upwardsModifier=*/1,
                            ForceMode::VelocityChange);
    // The list is emptied before the listeners hear of the break, so a second call from one of
    // them returns at once. The partners keep their own records of these joints.
    for (SoftyJoint& joint : std::exchange(joints, {})) joint.BreakConnection();
    OnBreak.Raise(*this);
}

void SoftyFragment::OnFrame() {
    // With a break at height 3 and a `dropToVanish` of 2, the fragment goes once it is below 1.
    if (heightAtBreak && dropToVanish && Object().Position().y < *heightAtBreak - *dropToVanish) {
        Object().Destroy();
    }
}

bool SoftyFragment::HasMaterialTexture() const {
    const MaterialPtr material = renderer->SharedMaterial();
    return material && material->mainTexture;
}

}  // namespace Brendix::Softy
