#pragma once

#include <vector>

#include "engine/physics/collider.h"

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Points from the other collider towards the listener's.
};

/// Two colliders that touch, as one of them sees it.
struct Collision {
    Ref<Collider> collider;              ///< The other one.
    Ref<RigidBody> body;                 ///< The other one's; none for scenery.
    std::vector<ContactPoint> contacts;  ///< Empty only when the collision ends.
    Vec3 relativeVelocity;               ///< Of the other body against this one, as they met in the step.

    /// The object of the other body, or of the other collider if it has none.
    SceneObject& Object() const { return body ? body->Object() : collider->Object(); }
};

/// Lets a component hear what the physics reports about its object, after each step, even while the
/// component is disabled. Each pair of colliders is reported to their objects and to their bodies' objects:
/// an enter in the first step, a stay in each later one, and an exit when they part or one is switched off.
/// Nothing more is heard of a collider that has been destroyed.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // An overlap needs a trigger on one side and a body on one side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// A joint on this object has been torn by `load`: the force, or the torque if only that was too great.
    virtual void OnJointBreak(float /*load*/) {}

protected:
    ~ContactListener() = default;
};
