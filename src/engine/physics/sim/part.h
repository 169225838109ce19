#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/sim/shape.h"

namespace Sim {

/// A collider as the simulation sees it: a shape fixed to a body, or standing in the scenery.
class Part {
public:
    /// How much must be read again from the collider. Each includes the ones before it.
    enum class Stale { Nothing, Pose, Shape, Home };

    explicit Part(Collider& collider) : collider(collider) {}
    static Part& Of(const Collider& collider) { return *collider.part; }

    void MarkStale(Stale what);
    /// Whether a write to `source` leaves the part's place on its body as it is.
    bool MovesWithBody(const SceneObject& source) const { return home && home->Object().IsWithin(source); }
    /// Catches up with the collider.
    void Refresh();
    /// Takes the part out of the simulation until its next refresh.
    void Withdraw();

    /// Follows the body that the part is fixed to.
    void MoveWith(const btTransform& bodyPose) {
        if (shape.Is(Shape::Kind::Sphere)) {
            pose.setOrigin(bodyPose * localPose.getOrigin());
        } else {
            pose = bodyPose * localPose;
        }
        bounds = shape.BoundsAt(pose);
    }

    bool IsPresent() const { return body || leaf; }
    Solid AsSolid() const { return {shape, pose}; }

    Aabb bounds;
    Shape shape;
    btTransform pose = btTransform::getIdentity();
    btTransform localPose = btTransform::getIdentity();  ///< On the body.
    Body* body = nullptr;
    btDbvtNode* leaf = nullptr;  ///< In the scenery.
    int layer = 0;
    bool trigger = false;
    std::uint64_t serial = 0;    ///< Counts up in the order of creation, and settles every tie.
    std::uint64_t revision = 0;  ///< Moves on with each refresh.
    Collider& collider;

private:
    void ReadShape(bool changed);

    Ref<RigidBody> home;
    Vec3 scale;
    Stale stale = Stale::Nothing;
};

/// Names a pair of parts, and puts pairs in an order that is the same on every run.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

inline PairKey KeyOf(const Part& a, const Part& b) {
    return std::minmax(a.serial, b.serial);
}

}  // namespace Sim
