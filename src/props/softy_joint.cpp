/*
 * Creates the fixed joint between two fragments on the first one's object and destroys it on
 * request. Both fragments hold copies of this record, which refer to the same joint.
 */
#include "props/softy_joint.h"

#include "props/softy_fragment.h"

namespace Brendix::Softy {

SoftyJoint::SoftyJoint(SoftyFragment& fragmentA, SoftyFragment& fragmentB, SoftyJointConfig& config)
    : fragmentA(fragmentA), fragmentB(fragmentB), config(config) {
    CreateJoint();
}

bool SoftyJoint::HasConnection(const SoftyFragment& a, const SoftyFragment& b) const {
    // Either order matches, as both copies of the record list the same fragment first.
    return (fragmentA.Get() == &a && fragmentB.Get() == &b) ||
           (fragmentA.Get() == &b && fragmentB.Get() == &a);
}

bool SoftyJoint::HasFragment(const SoftyFragment& fragment) const {
    return fragmentA.Get() == &fragment || fragmentB.Get() == &fragment;
}

void SoftyJoint::BreakConnection() {
    // The flag makes a second call on this copy do nothing; the other copy keeps its own.
    if (std::exchange(isJointAlive, false) && joint) joint->Destroy();
}

void SoftyJoint::CreateJoint() {
    isJointAlive = true;
    joint = fragmentA->Object().Add<FixedJoint>([this](FixedJoint& made) {
        made.SetConnectedBody(fragmentB->body);
        made.collideConnected = config->enableSelfCollision;
        made.preprocessing = config->enablePreprocessing;
        if (config->canBreak) {
            made.breakForce = config->breakForce;
            made.breakTorque = config->breakTorque;
        }
    });
}

}  // namespace Brendix::Softy
