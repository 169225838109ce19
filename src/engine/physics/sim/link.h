#pragma once

#include <memory>
#include <optional>

#include "engine/physics/joint.h"
#include "engine/physics/sim/body.h"

namespace Sim {

/// A joint as the simulation sees it. It has a constraint while both of its bodies take part.
class Link {
public:
    virtual ~Link() = default;

    /// Takes the bodies' present poses as the ones to hold. Throws if the joint's object has no body.
    void Tie();
    /// Makes the constraint if it can be made, and brings its settings up to date.
    void Prepare(btScalar seconds);
    void Release();
    void WakeBodies();

    bool Separates(const Body& a, const Body& b) const;
    /// The load of the last solve, if that was more than the joint can bear.
    std::optional<float> Overload() const;

    Joint* joint = nullptr;
    Body* first = nullptr;
    Body* second = nullptr;  ///< None for the world.
    std::unique_ptr<btTypedConstraint> constraint;

protected:
    /// Turns the joint's frame against its object.
    virtual Quat FrameRotation() const { return {}; }
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b) const = 0;
    /// `correction` is the share of a gap to close in each solve.
    virtual void Tune(btScalar correction, btScalar seconds) = 0;

    btTransform frameOnFirst;
    btTransform frameOnSecond;

private:
    void Engage();

    Ref<RigidBody> ownBody;
    Ref<RigidBody> otherBody;
    bool toWorld = true;
    btJointFeedback feedback;
};

std::unique_ptr<Link> MakeFixedLink();
std::unique_ptr<Link> MakeBallLink();
std::unique_ptr<Link> MakeHingeLink();

}  // namespace Sim
