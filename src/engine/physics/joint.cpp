/*
 * Connects a joint's settings to the `Sim::Link` that it owns. The setters store a value and call
 * `Retie`, which does nothing before `OnCreate`, so values set earlier go into the first tie.
 */
#include "engine/physics/joint.h"

#include "engine/physics/sim/link.h"
#include "engine/physics/sim/space.h"

Joint::Joint(std::unique_ptr<Sim::Link> link) : link(std::move(link)) {
    this->link->joint = this;
}

Joint::~Joint() = default;

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    connectedBody = body;
    Retie();
}

void Joint::SetAnchor(Vec3 point) {
    Require(IsFinite(point), "a joint's anchor must be finite");
    anchor = point;
    Retie();
}

void Joint::Retie() {
    if (tied) link->Tie();
}

void Joint::OnCreate() {
    tied = true;
    Retie();
}

void Joint::OnEnable() {
    Service<Sim::Space>().links.push_back(link.get());
}

void Joint::OnDisable() {
    link->Release();
    // The space holds bare pointers, so the entry has to go before the joint destroys its link.
    std::erase(Service<Sim::Space>().links, link.get());
}

FixedJoint::FixedJoint() : Joint(Sim::MakeFixedLink()) {}

BallJoint::BallJoint() : Joint(Sim::MakeBallLink()) {}

HingeJoint::HingeJoint() : Joint(Sim::MakeHingeLink()) {}

void HingeJoint::SetAxis(Vec3 direction) {
    Require(IsFinite(direction) && Length(direction) > 0, "a hinge's axis must have a direction");
    axis = direction;
    Retie();
}
