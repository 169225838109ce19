#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Sim {
class Body;
}

enum class ForceMode {
    Force,           ///< Acts through the coming step.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< Acts at once, whatever the mass.
    Acceleration     ///< Acts through the coming step, whatever the mass.
};

/// A choice among the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const Axes&) const = default;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Moves its object by the laws of motion, as one solid with the colliders at and below it. The centre of
/// mass is the object's origin. Writing the pose of the object, or of an ancestor, moves the body with it.
/// Vectors are in world axes; one that is not finite is refused with an error.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// 1 at first.
    float Mass() const;
    void SetMass(float mass);
    /// The share of the velocity that is lost in a second; 0 at first.
    void SetDrag(float drag);
    /// 0.05 at first.
    void SetAngularDrag(float drag);
    void SetUseGravity(bool use);
    /// Fixes the moments of inertia about the object's own axes, which otherwise follow the colliders.
    void SetInertia(Vec3 moments);

    /// A kinematic body stands still, or follows its object; it ignores forces and velocities.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    void FreezePosition(Axes axes);
    void FreezeRotation(Axes axes);

    /// In radians a second; 7 at first.
    void SetMaxAngularVelocity(float limit);

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second. A positive x rolls a wheel towards +z.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from a point `upwardsModifier` below `center`, with a strength that fades from
    /// the centre to nothing at `radius`.
    void AddExplosionForce(float strength, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// For the physics' own use.
    Sim::Body& Simulated() const { return *body; }

private:
    bool IsCreatedEarly() const override { return true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged(const SceneObject& source, Change change) override;

    std::unique_ptr<Sim::Body> body;
};
