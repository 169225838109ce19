/*
 * Builds a chain of bodies under this object when it is created, each tied by its joint to the one
 * before, and finds a body by its place along the rope.
 */
#include "props/rope.h"

#include "engine/physics/joint.h"

namespace Ropes {

Ref<RigidBody> Rope::FragmentAt(float position) const {
    Require(position >= 0 && position <= 1, "a place on a rope lies between 0 and 1, and {} does not",
            position);
    if (_fragments.empty()) return nullptr;
    // The fraction is dropped: with 5 segments, 0.6 gives 2.4 and so segment 2, and only 1 reaches
    // segment 4.
    return _fragments[static_cast<std::size_t>(static_cast<float>(_fragments.size() - 1) * position)];
}

void Rope::OnCreate() {
    Require(fragmentCount >= 1, "a rope needs at least one segment");

    std::vector<Ref<RigidBody>> chain;
    Vec3 position = Object().Position();
    for (int i = 0; i < fragmentCount; ++i, position += interval) {
        const BuildScope scope;  // So that the joint is tied once, to the right body.
        SceneObject& segment = fragmentTemplate.Instantiate({.position = position, .rotation = Quat()});
        segment.SetParent(Object());

        auto& joint = segment.Get<Joint>();
        if (chain.empty()) {
            // The first segment has none before it to be tied to.
            joint.Destroy();
        } else {
            joint.SetConnectedBody(chain.back());
        }
        chain.emplace_back(segment.Get<RigidBody>());
    }
    _fragments = std::move(chain);
}

void Rope::OnFrame() {
    // Repeated each frame, so a segment made kinematic elsewhere is let go again at the next one.
    for (const Ref<RigidBody>& fragment : _fragments) fragment->SetKinematic(false);
}

}  // namespace Ropes
