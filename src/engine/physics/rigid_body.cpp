/*
 * Checks what callers ask of a rigid body and passes it on to the `Sim::Body` that it owns.
 * Settings go through `Set`, which applies them only when they change. Forces and torques are
 * first turned into changes of velocity or accelerations, according to their mode; the position
 * and explosion variants are built on `AddForce` and `AddTorque`.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/sim/space.h"

using Sim::kZero;
using Sim::ToVec3;

namespace {

btVector3 Checked(Vec3 vector, const char* what) {
    Require(IsFinite(vector), "{} must be finite", what);
    return Sim::ToBullet(vector);
}

float NotNegative(float value, const char* what) {
    // NaN fails this comparison and is refused too, while infinity passes.
    Require(value >= 0, "{} must be 0 or more, not {}", what, value);
    return value;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

// `T` is deduced from the setting alone, so the value converts to the setting's type.
template <class T>
void Set(Sim::Body& body, T Sim::Body::Settings::*setting, const std::type_identity_t<T>& value) {
    if (body.settings.*setting == value) return;
    body.settings.*setting = value;
    body.ApplySettings();
}

using Settings = Sim::Body::Settings;

}  // namespace

RigidBody::RigidBody() : body(std::make_unique<Sim::Body>(*this)) {}

RigidBody::~RigidBody() = default;

float RigidBody::Mass() const {
    return body->settings.mass;
}

void RigidBody::SetMass(float mass) {
    Require(mass > 0 && std::isfinite(mass), "a mass must be finite and above 0, not {}", mass);
    Set(*body, &Settings::mass, mass);
}

void RigidBody::SetDrag(float drag) {
    Set(*body, &Settings::drag, NotNegative(drag, "a drag"));
}

void RigidBody::SetAngularDrag(float drag) {
    Set(*body, &Settings::angularDrag, NotNegative(drag, "a drag"));
}

void RigidBody::SetUseGravity(bool use) {
    Set(*body, &Settings::useGravity, use);
}

void RigidBody::SetInertia(Vec3 moments) {
    Require(IsFinite(moments) && std::min({moments.x, moments.y, moments.z}) > 0,
            "an inertia must be finite and above 0");
    Set(*body, &Settings::inertia, moments);
}

bool RigidBody::IsKinematic() const {
    return body->settings.kinematic;
}

void RigidBody::SetKinematic(bool kinematic) {
    Set(*body, &Settings::kinematic, kinematic);
}

void RigidBody::FreezePosition(Axes axes) {
    Set(*body, &Settings::frozenPosition, axes);
}

void RigidBody::FreezeRotation(Axes axes) {
    Set(*body, &Settings::frozenRotation, axes);
}

void RigidBody::SetMaxAngularVelocity(float limit) {
    Set(*body, &Settings::maxAngularVelocity, NotNegative(limit, "a greatest angular velocity"));
}

Vec3 RigidBody::Velocity() const {
    return ToVec3(body->rigid.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // NaN equals nothing, so it does not slip past as unchanged but reaches the check.
    if (velocity != Velocity()) body->SetVelocity(Checked(velocity, "a velocity"));
}

Vec3 RigidBody::AngularVelocity() const {
    return ToVec3(body->rigid.getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (velocity != AngularVelocity()) body->SetSpin(Checked(velocity, "an angular velocity"));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // A force of 10 on a mass of 2 becomes 5; in the modes that ignore mass it stays 10.
    const btVector3 change = Checked(force, "a force") / (DependsOnMass(mode) ? Mass() : 1);
    if (ActsAtOnce(mode)) {
        body->SetVelocity(body->rigid.getLinearVelocity() + change);
    } else {
        // Handed over as an acceleration, whose effect depends on time, whereas the branch above
        // changes the velocity right now.
        body->Accelerate(change, kZero);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    btVector3 change = Checked(torque, "a torque");
    if (DependsOnMass(mode)) {
        Service<Sim::Space>().Sync();  // The inertia follows the colliders and the pose.
        // The inverse inertia plays the part that dividing by the mass plays in `AddForce`, but it
        // differs by axis and turns with the body.
        change = body->rigid.getInvInertiaTensorWorld() * change;
    }
    if (ActsAtOnce(mode)) {
        body->SetSpin(body->rigid.getAngularVelocity() + change);
    } else {
        body->Accelerate(kZero, change);
    }
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    Require(IsFinite(position), "the position of a force must be finite");
    AddForce(force, mode);
    // The turning effect is the arm from `Position()` crossed with a real force. In modes that
    // ignore mass, `force` is an acceleration or a change of velocity, so the mass is multiplied
    // back in: 3 on a mass of 2 at a right-angled arm of 1 gives a torque of 6. It then goes on in
    // a mode that depends on mass, so that the inertia counts.
    const Vec3 torque = Cross(position - Position(), force) * (DependsOnMass(mode) ? 1 : Mass());
    AddTorque(torque, ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddExplosionForce(float strength, Vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    Require(IsFinite(center) && std::isfinite(upwardsModifier), "an explosion must have a finite centre");
    // Falls evenly from 1 at the centre to 0 at the radius: at distance 4 of 10 it is 0.6.
    const float fade = InverseLerp(radius, 0, Distance(Position(), center));
    // The modifier is added before normalizing, so it tilts the push upwards without making it
    // stronger; the fade still uses the true distance.
    AddForce(Normalized(Position() - center + kUp * upwardsModifier) * strength * fade, mode);
}

void RigidBody::OnCreate() {
    body->serial = Service<Sim::Space>().NextSerial();
    WatchPlacement();
}

void RigidBody::OnEnable() {
    body->Join();
}

void RigidBody::OnDisable() {
    body->Leave();
}

void RigidBody::OnPlacementChanged(const SceneObject&, Change change) {
    // A new parent can change which colliders belong to which body, so the space must hear of it
    // besides the body's own move.
    if (change == Change::Parent) Service<Sim::Space>().NoteHierarchyChanged();
    body->MarkMoved();
}
