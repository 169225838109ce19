/*
 * Follows one pair of solid parts through a step and turns what the solver finds into reports. Add
 * gathers fresh touches in a Bullet manifold, Prepare sets up its points for a solve, Observe
 * notes which of them touched, and Conclude compares that with the step before. `updated` tells
 * Prepare whether any touch has come since its last call. `touched` fills at the first solve that
 * finds contact and is emptied by Conclude.
 */
#include "engine/physics/sim/contact.h"

namespace Sim {
namespace {

/// Solids that turn up inside each other part no faster than this, however deep they are.
constexpr btScalar kPartingSpeed = 2;
/// Slower meetings do not bounce, so that bodies come to rest.
constexpr btScalar kLeastBounceSpeed = 1;

const PhysicMaterial& MaterialOf(const Collider& collider) {
    static constexpr PhysicMaterial kDefault;
    return collider.SharedMaterial() ? *collider.SharedMaterial() : kDefault;
}

float Mix(float a, float b, Combine mode) {
    switch (mode) {
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
        case Combine::Average: break;
    }
    return (a + b) / 2;
}

}  // namespace

// Along a normal that points from second to first, a positive result means closing: a ball that
// falls at 3 onto scenery gives (0, 3, 0), which is 3 along an upward normal.
btVector3 RelativeVelocity(const Body* first, const Body* second, const btVector3& point) {
    return (second ? second->VelocityAt(point) : kZero) - (first ? first->VelocityAt(point) : kZero);
}

Contact::Contact(Part& first, Part& second)
    : manifold(nullptr, nullptr, 0, kSkin, BT_LARGE_FLOAT), first(first.collider), second(second.collider) {}

void Contact::Add(const Part& part, const Touch& partsTouch) {
    if (!std::exchange(updated, true)) BeginUpdate();

    // The touch is told from the side of `part`, which may be either of the two; the manifold
    // needs `first` as its body 0 each time.
    const Touch touch = &part.collider == first.Get() ? partsTouch : partsTouch.Swapped();
    const btVector3 onFirst = touch.Swapped().point;
    btManifoldPoint point(manifold.getBody0()->getWorldTransform().invXform(onFirst),
                          manifold.getBody1()->getWorldTransform().invXform(touch.point), touch.normal,
                          touch.distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = touch.point;
    point.m_appliedImpulse = std::exchange(carriedImpulse, 0);

    // Replacing a known point keeps the impulse of the last solve, from which Bullet's solver can
    // start.
    if (const int known = manifold.getCacheEntry(point); known >= 0) {
        manifold.replaceContactPoint(point, known);
    } else {
        manifold.addManifoldPoint(point);
    }
}

/// Flat solids keep their earlier points, which together make a base to stand on. A sphere's have rolled
/// away.
void Contact::BeginUpdate() {
    const Part& a = Part::Of(*first);
    const Part& b = Part::Of(*second);
    firstBody = a.body;
    secondBody = b.body;
    Space& space = Service<Space>();
    // Set anew in each update, since a part may have changed bodies in the meantime.
    manifold.setBodies(&space.RigidOf(firstBody), &space.RigidOf(secondBody));

    const bool changed = std::exchange(revisions, a.revision + b.revision) != a.revision + b.revision;
    if (changed || a.shape.Is(Shape::Kind::Sphere) || b.shape.Is(Shape::Kind::Sphere)) {
        // A lone point hands its impulse to the next one added, so a rolling ball does not lose it
        // with the cleared manifold.
        if (manifold.getNumContacts() == 1) carriedImpulse = manifold.getContactPoint(0).m_appliedImpulse;
        manifold.clearManifold();
    } else {
        manifold.refreshContactPoints(manifold.getBody0()->getWorldTransform(),
                                      manifold.getBody1()->getWorldTransform());
    }
}

void Contact::Prepare(btScalar seconds) {
    if (!std::exchange(updated, false)) {
        // ContactFinder searches for awake bodies only, so a sleeping pair gets no fresh touches.
        // Its points stay, or the contact would end while the bodies rest on each other.
        if (HasPoints() && !IsAsleep()) manifold.clearManifold();
        return;
    }

    const PhysicMaterial& a = MaterialOf(*first);
    const PhysicMaterial& b = MaterialOf(*second);
    // If the materials name different modes, the greater enum value wins, so the order of
    // Combine's values matters.
    const float friction = Mix(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    const float bounciness = Mix(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 velocity = RelativeVelocity(firstBody, secondBody, point.m_positionWorldOnB);
        const btScalar closing = velocity.dot(point.m_normalWorldOnB);
        // It bounces only if the gap closes within this solve: at 5 over 0.02 s, a gap below 0.1
        // does.
        const bool bounces =
            bounciness > 0 && closing > kLeastBounceSpeed && point.m_distance1 < closing * seconds;

        point.m_combinedFriction = friction;
        point.m_combinedRestitution = bounces ? bounciness : 0;
        // Overlap is capped so that undoing it stays at the parting speed: over 0.02 s the cap is
        // 2 * 0.02 / 0.2 = 0.2, of which the solver undoes 0.04, a speed of 2.
        point.m_distance1 =
            bounces ? 0 : std::max(point.m_distance1, -kPartingSpeed * seconds / kContactCorrection);
        // Taken before the solve changes it, and kept once a solve has found a touch. With several
        // points, the last one counts.
        if (touched.empty()) meetingVelocity = velocity;
    }
}

/// Whether the points still hold without a new look, because nothing about either part has changed.
bool Contact::IsAsleep() const {
    if (!first || !second) return false;
    const Part& a = Part::Of(*first);
    const Part& b = Part::Of(*second);
    if (!a.IsPresent() || !b.IsPresent() || a.revision + b.revision != revisions) return false;

    const auto isAwake = [](const Body* body) { return body && body->IsAwake(); };
    const auto isDynamic = [](const Body* body) { return body && body->IsDynamic(); };
    // At least one of the two must be able to move; a pair that contacts cannot move has no use
    // for points.
    return !isAwake(a.body) && !isAwake(b.body) && (isDynamic(a.body) || isDynamic(b.body));
}

void Contact::Observe() {
    if (!touched.empty()) return;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A point beyond the skin still counts if the solver had to push there, as when it stops a
        // fast body ahead of a surface.
        if (point.m_distance1 > kSkin && point.m_appliedImpulse <= 0) continue;
        touched.push_back({ToVec3(point.m_positionWorldOnB), ToVec3(point.m_normalWorldOnB)});
    }
}

bool Contact::Conclude(std::vector<Report>& reports) {
    using Phase = Report::Phase;
    const bool touching = !touched.empty();
    if (touching || wasTouching) {
        const Phase phase = !touching ? Phase::Exit : wasTouching ? Phase::Stay : Phase::Enter;
        // An Exit report has no points, and carries the last meeting velocity noted.
        reports.push_back({phase, false, first, second, std::exchange(touched, {}), ToVec3(meetingVelocity)});
    }
    wasTouching = touching;
    // A pair that is near but not touching is kept without a report; false lets ContactFinder
    // erase the contact.
    return touching || HasPoints();
}

}  // namespace Sim
