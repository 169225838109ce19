/*
 * Models the rails' sphere colliders, plus one on the body, as balls and tests them against the
 * scenery. Free gathers them, returns early if no centre is inside, then searches wheel turns at
 * growing offsets of the vehicle and applies the first pose that is free. Trial poses are only
 * computed; nothing moves until one has passed.
 */
#include "race/rail_clearance.h"

#include <array>

#include "engine/physics/physics.h"

namespace Brendix::Vortano {
namespace {

// Triggers and bodies that physics moves do not count; a collider with no body, or with a
// kinematic one, does.
bool IsStillScenery(const Collider& collider) {
    if (collider.IsTrigger()) return false;
    const Ref<RigidBody> owner = collider.Body();
    return !owner || owner->IsKinematic();
}

}  // namespace

bool RailClearance::Free() {
    GatherBalls();
    // Radius 0 tests the centres alone, so rails that merely graze the scenery are left as they
    // are.
    const bool stuckIn =
        std::ranges::any_of(balls, [&](const Ball& ball) { return IsInside(ball.center, 0); });
    if (!stuckIn) return true;

    // The small margin keeps the last step, 0.5, when repeated adding of 0.1 rounds slightly above
    // it.
    for (float ease = 0; ease <= largestEase + 1e-4f; ease += easeStep) {
        const Vec3 offset = Vec3(0, ease, -ease);
        const float first = TurnFirst();
        for (float turn = 0; turn <= largestTurn; turn += angleStep) {
            // After 0 come 3, -3, 6, -6 and so on, with the signs swapped for a backward spin, so
            // the smallest turn that fits at this offset wins.
            for (const float degrees : {first * turn, -first * turn}) {
                if (!IsFreeAt(offset, degrees)) continue;
                SceneObject& hub = wheel->Object();
                hub.SetRotation(AngleAxis(degrees, kRight) * hub.Rotation());
                if (ease > 0) body->Object().SetPosition(body->Position() + offset);
                return true;
            }
        }
    }
    return false;
}

void RailClearance::GatherBalls() {
    balls.clear();
    for (const Ref<Collider>& collider : railHolder->GetColliders()) {
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(&*collider)) Gather(*sphere, true);
    }
    // The far ends sweep the most, and meet the scenery first.
    const Vec3 hub = wheel->Position();
    std::ranges::sort(balls, std::ranges::greater{},
                      [&](const Ball& ball) { return Distance(ball.center, hub); });
    if (const Ref<SphereCollider> hull = body->Object().Find<SphereCollider>()) Gather(*hull, false);
}

void RailClearance::Gather(const SphereCollider& sphere, bool turns) {
    const Vec3 scale = sphere.Object().WorldScale();
    const float radius = sphere.Radius() * std::max({scale.x, scale.y, scale.z});
    // A sphere scaled to nothing has no radius and is left out.
    if (radius > 0) balls.push_back({sphere.Object().ToWorld(sphere.Center()), radius, turns});
}

bool RailClearance::IsInside(Vec3 center, float radius) const {
    // Keeps the query for a bare centre from having a zero radius.
    constexpr float kPoint = 1e-3f;
    std::array<Ref<Collider>, 8> found;
    const int count = Physics::OverlapSphere(center, std::max(radius, kPoint), found, sceneryLayers);
    return std::any_of(found.begin(), found.begin() + count,
                       [](const Ref<Collider>& collider) { return IsStillScenery(*collider); });
}

bool RailClearance::IsFreeAt(Vec3 offset, float turnDegrees) const {
    const Vec3 hub = wheel->Position();
    const Quat turn = AngleAxis(turnDegrees, kRight);
    return std::ranges::none_of(balls, [&](const Ball& ball) {
        // Only balls on the wheel swing about the hub; the body's ball takes the offset alone.
        const Vec3 center = ball.turns ? hub + turn * (ball.center - hub) : ball.center;
        // With allowedDepth at 0.5, a ball of radius 0.2 is tested as one of 0.1.
        return IsInside(center + offset, ball.radius * (1 - allowedDepth));
    });
}

/// Of two turns that are as near, the one that the wheel is spinning in already.
float RailClearance::TurnFirst() const {
    return wheel->AngularVelocity().x < 0 ? -1.0f : 1.0f;
}

}  // namespace Brendix::Vortano
