/*
 * Turns joints into Bullet constraints and measures what they bear. Tie must come first: it
 * records the bodies and the joint's frame on each. Prepare then makes the constraint as soon as
 * the bodies it needs are running, and tunes it anew on every call. Release undoes Engage, but a
 * later Prepare engages again with the frames from Tie. The kinds of link differ in the constraint
 * they make, its tuning and, for the hinge, the rotation of the frame.
 */
#include "engine/physics/sim/link.h"

#include "engine/physics/sim/space.h"

namespace Sim {
namespace {

constexpr btScalar kQuickCorrection = 0.4;
constexpr btScalar kSoftCorrection = 0.2;

btTransform PoseOf(const RigidBody& body) {
    return ToBullet(body.Position(), body.Rotation());
}

class FixedLink final : public Link {
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b) const override {
        return std::make_unique<btFixedConstraint>(a, b, frameOnFirst, frameOnSecond);
    }

    // The fixed constraint treats its six axes, three linear and three angular, as limits shut at
    // zero, so the correction goes in as the stop parameter of each.
    void Tune(btScalar correction, btScalar) override {
        for (int axis = 0; axis < 6; ++axis) constraint->setParam(BT_CONSTRAINT_STOP_ERP, correction, axis);
    }
};

class BallLink final : public Link {
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b) const override {
        return std::make_unique<btPoint2PointConstraint>(a, b, frameOnFirst.getOrigin(),
                                                         frameOnSecond.getOrigin());
    }

    void Tune(btScalar correction, btScalar) override { constraint->setParam(BT_CONSTRAINT_ERP, correction); }
};

class HingeLink final : public Link {
    const HingeJoint& Settings() const { return static_cast<const HingeJoint&>(*joint); }

    // Bullet's hinge turns about the z of its frame.
    Quat FrameRotation() const override {
        return ToQuat(shortestArcQuat({0, 0, 1}, ToBullet(Settings().Axis()).normalized()));
    }

    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b) const override {
        return std::make_unique<btHingeConstraint>(a, b, frameOnFirst, frameOnSecond);
    }

    void Tune(btScalar correction, btScalar seconds) override {
        auto& hinge = static_cast<btHingeConstraint&>(*constraint);
        hinge.setParam(BT_CONSTRAINT_ERP, correction);

        const Motor& motor = Settings().motor;
        const btScalar target = Radians(motor.targetVelocity);
        const bool usable = Settings().useMotor && motor.force > 0 && std::isfinite(target);
        // The ratio exceeds 1 only when the hinge turns the same way as the target, and faster: at
        // a target of 2, a spin of 3 gives 1.5 and coasts, while -3 gives -1.5 and is driven. A
        // target of 0 is caught before the division.
        const bool coasting = motor.freeSpin && (target == 0 || Spin() / target > 1);
        const bool driving = usable && !coasting;
        // A sleeping island is not solved, so a motor that switches state or is meant to turn must
        // wake the bodies. One that holds at 0 lets them sleep.
        if (driving != hinge.getEnableAngularMotor() || (driving && target != 0)) WakeBodies();
        // Bullet takes the greatest impulse per step, hence force times time: 50 over 0.02 seconds
        // is 1.
        hinge.enableAngularMotor(driving, target, motor.force * seconds);
    }

    /// About the axis, in radians a second.
    btScalar Spin() const {
        const btVector3 axis = (first->rigid.getWorldTransform() * frameOnFirst).getBasis().getColumn(2);
        return axis.dot(first->rigid.getAngularVelocity() - constraint->getRigidBodyB().getAngularVelocity());
    }
};

}  // namespace

void Link::Tie() {
    Release();
    const SceneObject& object = joint->Object();
    ownBody = object.Get<RigidBody>();
    otherBody = joint->ConnectedBody();
    // Kept apart from `otherBody`, which also turns null when that body is destroyed; the link
    // must not hold to the world then.
    toWorld = !otherBody;

    const btTransform frame = ToBullet(object.ToWorld(joint->Anchor()), object.Rotation() * FrameRotation());
    frameOnFirst = PoseOf(*ownBody).inverseTimes(frame);
    frameOnSecond = toWorld ? frame : PoseOf(*otherBody).inverseTimes(frame);
}

void Link::Prepare(btScalar seconds) {
    if (!constraint) Engage();
    if (constraint) Tune(joint->preprocessing ? kQuickCorrection : kSoftCorrection, seconds);
}

void Link::Engage() {
    const auto takesPart = [](Ref<RigidBody> body) { return body && body->IsRunning(); };
    if (!takesPart(ownBody) || !(toWorld || takesPart(otherBody)) || ownBody == otherBody) return;

    first = &ownBody->Simulated();
    second = toWorld ? nullptr : &otherBody->Simulated();
    constraint = MakeConstraint(first->rigid, Service<Space>().RigidOf(second));
    // Bullet writes into this member when it solves, so the link must stay at its address while
    // the constraint lives.
    constraint->setJointFeedback(&feedback);
    first->links.push_back(this);
    if (second) second->links.push_back(this);
    WakeBodies();
}

void Link::Release() {
    if (!constraint) return;
    WakeBodies();
    std::erase(first->links, this);
    if (second) std::erase(second->links, this);
    constraint.reset();
}

void Link::WakeBodies() {
    first->Wake();
    if (second) second->Wake();
}

bool Link::Separates(const Body& a, const Body& b) const {
    return !joint->collideConnected && ((first == &a && second == &b) || (first == &b && second == &a));
}

// Needs a dynamic body on one side, which AwakeIslandOf ensures for the links that the solver
// gathers. A load equal to the limit still holds, and after too great a pull the twist is not
// looked at.
std::optional<float> Link::Overload() const {
    // Bullet measures the load on each body about its centre, and leaves out its frozen axes.
    const bool onFirst = first->IsDynamic();
    const btVector3& force = onFirst ? feedback.m_appliedForceBodyA : feedback.m_appliedForceBodyB;
    const btVector3& torque = onFirst ? feedback.m_appliedTorqueBodyA : feedback.m_appliedTorqueBodyB;
    const btRigidBody& rigid = (onFirst ? first : second)->rigid;
    const btVector3 arm =
        rigid.getWorldTransform().getBasis() * (onFirst ? frameOnFirst : frameOnSecond).getOrigin();

    const auto pull = static_cast<float>(force.length());
    if (pull > joint->breakForce) return pull;
    // Taking off the cross product leaves the twist about the anchor: a force of 10 along y at an
    // arm of 2 along x makes 20 about z, so a torque of 20 there counts as 0.
    const auto twist = static_cast<float>((torque - arm.cross(force) * rigid.getAngularFactor()).length());
    if (twist > joint->breakTorque) return twist;
    return std::nullopt;
}

std::unique_ptr<Link> MakeFixedLink() {
    return std::make_unique<FixedLink>();
}

std::unique_ptr<Link> MakeBallLink() {
    return std::make_unique<BallLink>();
}

std::unique_ptr<Link> MakeHingeLink() {
    return std::make_unique<HingeLink>();
}

}  // namespace Sim
