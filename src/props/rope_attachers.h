#pragma once

#include "engine/physics/joint.h"
#include "props/rope.h"

/// Holds its object, which needs a body, and one segment of a rope together: one of them carries the other.
class RopeAttacher : public Component {
public:
    Ref<Ropes::Rope> rope;
    float ropeAttachPos = 1;  ///< From 0 for the first segment to 1 for the last.
    bool isDynamic = false;   ///< Whether the object carries the segment, rather than riding on it.

    void Attach(Ref<Ropes::Rope> newRope, float attachPos, bool dynamic);

protected:
    void OnFirstFrame() override { Attach(rope, ropeAttachPos, isDynamic); }
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> _ropeFragment;
};

/// Connects a joint of its object, which needs a body, to one segment of a rope, as if the object stood on
/// that segment.
class RopeJointAttacher : public Component {
public:
    Ref<Ropes::Rope> rope;
    float ropeAttachPos = 1;  ///< From 0 for the first segment to 1 for the last.
    Ref<Joint> ownJoint;

    void Attach(Ref<Ropes::Rope> newRope, float attachPos);

protected:
    void OnFirstFrame() override { Attach(rope, ropeAttachPos); }

private:
    Ref<RigidBody> _ropeFragment;
};
