/*
 * Ties an object to one rope segment, by copying a pose in each physics step or through a joint.
 * While the rope has no segments, `Attach` records its arguments and ties nothing.
 */
#include "props/rope_attachers.h"

void RopeAttacher::Attach(Ref<Ropes::Rope> newRope, float attachPos, bool dynamic) {
    if (!newRope) return;
    auto& ownBody = Object().Get<RigidBody>();
    _ropeFragment = newRope->FragmentAt(attachPos);
    rope = newRope;
    ropeAttachPos = attachPos;
    isDynamic = dynamic;
    if (!_ropeFragment) return;

    // The carried body is frozen so that the simulation does not pull against the pose written in
    // `OnPhysicsStep`.
    RigidBody& carried = dynamic ? *_ropeFragment : ownBody;
    carried.FreezePosition(kAllAxes);
    carried.FreezeRotation(kAllAxes);
}

void RopeAttacher::OnPhysicsStep() {
    if (!_ropeFragment) return;
    const SceneObject& carrier = isDynamic ? Object() : _ropeFragment->Object();
    SceneObject& carried = isDynamic ? _ropeFragment->Object() : Object();
    carried.SetPose(carrier.Position(), carrier.Rotation());
}

void RopeJointAttacher::Attach(Ref<Ropes::Rope> newRope, float attachPos) {
    if (!newRope) return;
    // Its joint ties this object's body to the segment, so without a body it would tie nothing.
    Object().Get<RigidBody>();
    Require(ownJoint, "\"{}\" has no joint to attach to the rope", Object().Name());
    _ropeFragment = newRope->FragmentAt(attachPos);
    rope = newRope;
    ropeAttachPos = attachPos;
    if (!_ropeFragment) return;

    const Vec3 position = Object().Position();
    // Connected while both stand in one place, so that their present distance does not become the
    // joint's offset.
    Object().SetPosition(_ropeFragment->Position());
    ownJoint->SetConnectedBody(_ropeFragment);
    Object().SetPosition(position);
}
