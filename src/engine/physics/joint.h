#pragma once

#include <limits>
#include <memory>

#include "engine/physics/rigid_body.h"

namespace Sim {
class Link;
}

/// Ties the body on its own object to another body, or to the world. The two are tied as they stand when
/// the joint is created, and anew each time the connected body, the anchor or the axis is set.
class Joint : public Component {
public:
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    ~Joint() override;

    /// None is the world. The joint lets go when its connected body is destroyed or deactivated.
    Ref<RigidBody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);

    /// The point about which the joint holds, in the object's own space.
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 point);

    /// Whether the two bodies collide with each other.
    bool collideConnected = false;
    /// On, the joint pulls a gap shut quickly. Off, it does so softly, which keeps a web of joints calm when
    /// they cannot all be satisfied.
    bool preprocessing = true;
    /// Under a greater load the joint is destroyed, and its object hears `OnJointBreak`.
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;

protected:
    explicit Joint(std::unique_ptr<Sim::Link> link);

    /// Takes the bodies' present poses as the ones to hold.
    void Retie();

private:
    bool IsCreatedEarly() const final { return true; }
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<Sim::Link> link;
    Ref<RigidBody> connectedBody;
    Vec3 anchor;
    bool tied = false;
};

/// Lets neither body move against the other.
class FixedJoint final : public Joint {
public:
    FixedJoint();
};

/// Lets the bodies turn freely about the anchor.
class BallJoint final : public Joint {
public:
    BallJoint();
};

struct Motor {
    float targetVelocity = 0;  ///< Degrees a second, of the joint's own body against the connected one.
    float force = 0;           ///< The greatest torque.
    bool freeSpin = false;     ///< The motor only drives, and never brakes.
};

/// Lets the bodies turn about one axis through the anchor.
class HingeJoint final : public Joint {
public:
    HingeJoint();

    Motor motor;
    bool useMotor = false;

    /// In the object's own space.
    Vec3 Axis() const { return axis; }
    void SetAxis(Vec3 direction);

private:
    Vec3 axis = kRight;
};
