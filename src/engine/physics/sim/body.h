#pragma once

#include <vector>

#include "engine/physics/sim/part.h"

namespace Sim {

class Link;

/// Whether two scales differ by no more than the rounding of a turning object's matrices.
inline bool IsSameScale(Vec3 a, Vec3 b) {
    return Distance(a, b) <= 1e-5f * Length(a);
}

/// A rigid body as the simulation sees it.
class Body {
public:
    struct Settings {
        float mass = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        float maxAngularVelocity = 7;
        std::optional<Vec3> inertia;
        Axes frozenPosition;
        Axes frozenRotation;
        bool useGravity = true;
        bool kinematic = false;
    };

    explicit Body(RigidBody& component);

    // Keeping up with the scene.

    void Join();
    void Leave();
    /// Puts a change of `settings` into effect.
    void ApplySettings();
    /// The object, or an ancestor, was written to.
    void MarkMoved();
    void ReadPose();
    /// Hands the step's motion to the object. A body's turn comes after those of the bodies above it.
    void WritePose();

    void Attach(Part& part);
    void Detach(Part& part);
    /// Catches up with the parts that have come, gone or changed.
    void Reshape();

    // Motion.

    /// Whether forces and contacts can move it.
    bool IsDynamic() const { return rigid.getInvMass() > 0; }
    bool IsAwake() const { return IsDynamic() && !asleep; }
    /// Whether it has hardly moved for long enough to fall asleep.
    bool IsSettled() const { return restSeconds >= kSecondsToSleep; }
    void SetAsleep(bool value);
    void Wake() {
        asleep = false;
        restSeconds = 0;
    }

    void SetVelocity(const btVector3& velocity);
    void SetSpin(const btVector3& spin);
    /// Both last through the coming step.
    void Accelerate(const btVector3& linear, const btVector3& angular);

    void ApplyForces(const btVector3& gravity, btScalar seconds);
    void Move(btScalar seconds);
    /// The farthest that any point of the body gets in `seconds`.
    btScalar Travel(btScalar seconds) const;
    btVector3 VelocityAt(const btVector3& point) const {
        return rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition());
    }

    /// Whether a joint keeps the two from colliding.
    bool Ignores(const Body& other) const;
    bool HasTriggers() const { return hasTriggers; }

    RigidBody& component;
    Settings settings;
    btRigidBody rigid;
    std::vector<Part*> parts;
    std::vector<Link*> links;
    Aabb bounds;
    btDbvtNode* leaf = nullptr;
    btDbvtNode* triggerLeaf = nullptr;  ///< While it has trigger parts.
    std::uint64_t serial = 0;
    Ref<RigidBody> carrier;  ///< The nearest body above this one.
    std::size_t island = 0;

private:
    static constexpr btScalar kSecondsToSleep = 0.5;

    void MarkReshaped();
    void RehomeColliders();
    void UpdateMass();
    btVector3 InertiaOfParts() const;
    void PlaceParts();
    void LimitSpin();

    btTransform writtenPose = btTransform::getIdentity();
    Vec3 scale;
    btVector3 acceleration = kZero;
    btVector3 angularAcceleration = kZero;
    btScalar radius = 0;  ///< Of the sphere about the centre that holds every part.
    btScalar restSeconds = 0;
    bool asleep = false;
    bool hasTriggers = false;
    bool poseStale = false;
    bool shapeStale = false;
    bool simulated = false;  ///< Moved in this step.
};

}  // namespace Sim
