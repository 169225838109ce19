/*
 * Carries a body's state between its scene object and Bullet's btRigidBody. Scene changes only
 * raise a flag and queue the body with Space; ReadPose and Reshape later lower the flag and take
 * in the new pose or parts. In a step, ApplyForces turns the gathered accelerations into velocity,
 * Move turns velocity into a pose, and WritePose hands that pose to the object and clears the
 * accelerations. Mass, inertia and frozen axes reach Bullet through UpdateMass, on which IsDynamic
 * depends.
 */
#include "engine/physics/sim/body.h"

#include "engine/physics/sim/link.h"
#include "engine/physics/sim/space.h"

namespace Sim {
namespace {

constexpr btScalar kRestingSpeed = 0.05;
constexpr btScalar kRestingSpin = 0.1;
/// The inertia, for each unit of mass, of a body without colliders: that of a ball of diameter 1.
constexpr btScalar kBareInertia = 0.1;
constexpr btScalar kLeastInertia = 1e-4;

btVector3 FreeAxes(Axes frozen) {
    return {frozen.x ? 0.0 : 1.0, frozen.y ? 0.0 : 1.0, frozen.z ? 0.0 : 1.0};
}

/// Whether two poses differ by no more than what their way through an object's floats does to them.
bool IsSamePose(const btTransform& a, const btTransform& b) {
    // Floats grow coarser away from the origin, so the tolerance grows too: at a distance of 1000
    // it is 0.00001 + 0.001 = 0.00101.
    const btScalar tolerance = 1e-5 + 1e-6 * a.getOrigin().length();
    // The sign of the dot product is dropped because q and -q are the same rotation.
    return a.getOrigin().distance(b.getOrigin()) <= tolerance &&
           btFabs(a.getRotation().dot(b.getRotation())) >= 1 - 1e-10;
}

}  // namespace

Body::Body(RigidBody& component) : component(component), rigid(0, nullptr, nullptr) {
    rigid.setFlags(0);  // No gyroscopic forces.
    UpdateMass();
}

void Body::Join() {
    Service<Space>().Add(*this);
    scale = component.Object().WorldScale();
    Wake();
    MarkMoved();
    RehomeColliders();
}

void Body::Leave() {
    while (!links.empty()) links.back()->Release();
    // The list is emptied first, so nothing that the loop sets off can alter it while it is
    // walked.
    for (Part* part : std::exchange(parts, {})) {
        part->body = nullptr;
        part->MarkStale(Part::Stale::Home);
    }
    Service<Space>().Remove(*this);
}

void Body::ApplySettings() {
    // Comes first, because IsDynamic and the factors below read what it sets. With y newly frozen,
    // a velocity of (3, 2, 0) becomes (3, 0, 0).
    UpdateMass();
    rigid.setLinearVelocity(IsDynamic() ? rigid.getLinearVelocity() * rigid.getLinearFactor() : kZero);
    rigid.setAngularVelocity(IsDynamic() ? rigid.getAngularVelocity() * rigid.getAngularFactor() : kZero);
    Wake();
}

void Body::MarkMoved() {
    if (component.IsRunning() && !std::exchange(poseStale, true)) Service<Space>().QueueReadPose(component);
}

void Body::ReadPose() {
    // Lowered before the early return; left raised, it would keep MarkMoved from ever queueing the
    // body again.
    poseStale = false;
    if (!component.IsRunning()) return;

    const Vec3 newScale = component.Object().WorldScale();
    if (!IsSameScale(newScale, scale)) {
        scale = newScale;
        RehomeColliders();
    }

    const btTransform pose = ToBullet(component.Position(), component.Rotation());
    // Rounding must not count as a move, since Reshape wakes the body and all around it.
    if (IsSamePose(pose, rigid.getWorldTransform())) return;
    rigid.setCenterOfMassTransform(pose);
    writtenPose = pose;
    MarkReshaped();
}

void Body::WritePose() {
    acceleration = angularAcceleration = kZero;
    // A body below another is written even if it did not move itself, because the motion of the
    // one above carries its object along.
    if (!std::exchange(simulated, false) && !carrier) return;
    if (settings.kinematic) return MarkMoved();

    const btTransform& pose = rigid.getWorldTransform();
    component.Object().SetSimulatedPose(ToVec3(pose.getOrigin()), ToQuat(pose.getRotation()),
                                        ToVec3(writtenPose.getOrigin()), ToQuat(writtenPose.getRotation()));
    writtenPose = pose;
}

void Body::Attach(Part& part) {
    // A part that has a body is taken to be in the list already, so one that changes bodies must
    // be detached from the old one first.
    if (!part.body) parts.push_back(&part);
    part.body = this;
    MarkReshaped();
}

void Body::Detach(Part& part) {
    std::erase(parts, &part);
    part.body = nullptr;
    MarkReshaped();
}

void Body::Reshape() {
    shapeStale = false;
    if (!component.IsRunning()) return;

    radius = 0;
    hasTriggers = false;
    for (const Part* part : parts) {
        const Aabb local = part->shape.BoundsAt(part->localPose);
        // Distance to the box's centre plus half its diagonal, which holds however the body turns:
        // a unit cube centred at (1, 0, 0) gives 1 + 0.866.
        radius = std::max(radius, local.Center().length() + local.Extents().length());
        hasTriggers |= part->trigger;
    }
    UpdateMass();

    // Whatever rested on the body where it was, or is in its way now, must move again.
    Space& space = Service<Space>();
    if (leaf) space.WakeAround(bounds);
    PlaceParts();
    if (leaf) space.WakeAround(bounds);
    for (Link* link : links) link->WakeBodies();
    Wake();
}

// Unlike Wake, passing false leaves `restSeconds` as it is, so the body may still count as
// settled.
void Body::SetAsleep(bool value) {
    asleep = value;
    if (!asleep) return;
    rigid.setLinearVelocity(kZero);
    rigid.setAngularVelocity(kZero);
}

void Body::SetVelocity(const btVector3& velocity) {
    const btVector3 allowed = velocity * rigid.getLinearFactor();
    // Setting the velocity it already has does not wake a sleeping body.
    if (!IsDynamic() || allowed == rigid.getLinearVelocity()) return;
    rigid.setLinearVelocity(allowed);
    Wake();
}

void Body::SetSpin(const btVector3& spin) {
    const btVector3 allowed = spin * rigid.getAngularFactor();
    if (!IsDynamic() || allowed == rigid.getAngularVelocity()) return;
    rigid.setAngularVelocity(allowed);
    Wake();
}

void Body::Accelerate(const btVector3& linear, const btVector3& angular) {
    if (linear.isZero() && angular.isZero()) return;
    acceleration += linear;
    angularAcceleration += angular;
    Wake();
}

void Body::ApplyForces(const btVector3& gravity, btScalar seconds) {
    const auto slowed = [seconds](const btVector3& velocity, btScalar drag) {
        // A drag of 0.5 over 0.02 s keeps 0.99 of the velocity. Without the floor at 0, a drag
        // above 50 would turn the motion round.
        return velocity * std::max<btScalar>(0, 1 - drag * seconds);
    };
    const btVector3 pull = settings.useGravity ? acceleration + gravity : acceleration;
    const btVector3 velocity = rigid.getLinearVelocity() + pull * seconds;
    const btVector3 spin = rigid.getAngularVelocity() + angularAcceleration * seconds;
    rigid.setLinearVelocity(slowed(velocity, settings.drag) * rigid.getLinearFactor());
    rigid.setAngularVelocity(slowed(spin, settings.angularDrag) * rigid.getAngularFactor());
    LimitSpin();
}

void Body::Move(btScalar seconds) {
    btTransform pose;
    rigid.predictIntegratedTransform(seconds, pose);
    rigid.setCenterOfMassTransform(pose);
    simulated = true;
    // Caps whatever spin was gained since ApplyForces; the pose above has already used the
    // uncapped value.
    LimitSpin();
    PlaceParts();

    const bool resting = rigid.getLinearVelocity().length() < kRestingSpeed &&
                         rigid.getAngularVelocity().length() < kRestingSpin;
    restSeconds = resting ? restSeconds + seconds : 0;
}

btScalar Body::Travel(btScalar seconds) const {
    // An upper bound: at speed 3, spin 4 and radius 0.5, no point gets farther than (3 + 2) * 0.02
    // = 0.1 in 0.02 s.
    return (rigid.getLinearVelocity().length() + rigid.getAngularVelocity().length() * radius) * seconds;
}

bool Body::Ignores(const Body& other) const {
    return std::ranges::any_of(links, [&](const Link* link) { return link->Separates(*this, other); });
}

void Body::MarkReshaped() {
    if (!std::exchange(shapeStale, true)) Service<Space>().QueueReshape(component);
}

void Body::RehomeColliders() {
    for (const auto& collider : component.Object().FindAllInChildren<Collider>()) {
        Part::Of(*collider).MarkStale(Part::Stale::Home);
    }
}

void Body::UpdateMass() {
    const bool turns = settings.frozenRotation != kAllAxes;
    // A body frozen in every way gets no mass, just like a kinematic one. If only its rotation is
    // frozen, it keeps its mass and loses its inertia.
    const bool fixed = settings.kinematic || (!turns && settings.frozenPosition == kAllAxes);
    // To Bullet, no mass and no inertia mean that nothing can move or turn the body.
    btVector3 inertia = kZero;
    if (turns && !fixed) inertia = settings.inertia ? ToBullet(*settings.inertia) : InertiaOfParts();
    rigid.setMassProps(fixed ? 0 : settings.mass, inertia);
    rigid.setLinearFactor(FreeAxes(settings.frozenPosition));
    rigid.setAngularFactor(FreeAxes(settings.frozenRotation));
    rigid.updateInertiaTensor();
}

/// Shares the mass out by volume, taking each part for a ball or for the box around it.
btVector3 Body::InertiaOfParts() const {
    btVector3 spread = kZero;  // The mean square of each coordinate, times the volume.
    btScalar volume = 0;
    for (const Part* part : parts) {
        if (part->trigger) continue;
        const bool round = part->shape.Is(Shape::Kind::Sphere);
        const Aabb box = part->shape.BoundsAt(part->localPose);
        const btVector3 half = box.Extents();
        // A ball fills pi / 6 of its box. The half sizes give an eighth of the true volume, which
        // cancels out in the division below.
        const btScalar share = half.x() * half.y() * half.z() * (round ? SIMD_PI / 6 : 1);
        // The mean square over a box of half size h is h * h / 3, over a ball of radius r it is r
        // * r / 5. A ball of diameter 1 gives 0.05 on each axis, and so a moment of 0.1.
        spread += (box.Center() * box.Center() + half * half / (round ? 5 : 3)) * share;
        volume += share;
    }
    // Reached with no parts, with triggers alone, or with parts too flat to have a volume.
    if (volume == 0) return btVector3(1, 1, 1) * kBareInertia * settings.mass;

    spread /= volume;
    btVector3 inertia(spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y());
    // Keeps a very thin body from a moment of zero, which Bullet would take as unable to turn.
    inertia.setMax({kLeastInertia, kLeastInertia, kLeastInertia});
    return inertia * settings.mass;
}

void Body::PlaceParts() {
    for (Part* part : parts) {
        part->MoveWith(rigid.getWorldTransform());
        // The first part starts the box afresh; a body without parts keeps its last bounds.
        if (part == parts.front()) bounds = part->bounds;
        Merge(bounds, part->bounds, bounds);
    }
    Service<Space>().Place(*this);
}

void Body::LimitSpin() {
    const btScalar spin = rigid.getAngularVelocity().length();
    if (spin <= settings.maxAngularVelocity) return;
    rigid.setAngularVelocity(rigid.getAngularVelocity() * (settings.maxAngularVelocity / spin));
}

}  // namespace Sim
