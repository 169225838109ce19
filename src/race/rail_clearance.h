#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "race/rail_holder.h"

namespace Brendix::Vortano {

/// Sees that new rails never come on inside the scenery, where the contacts would hold them for good: a
/// stroke drawn against a wall would stay stuck in it. It turns the wheel to the nearest angle at which the
/// rails are free, or else eases the vehicle back and up a little. A shape that has no room where it is, such
/// as a ring too big for a tunnel, is left where it is.
class RailClearance : public Component {
public:
    Ref<RigidBody> wheel;  ///< Turns about its hub, with the rails on it.
    Ref<RigidBody> body;   ///< The vehicle, eased when no turn of the wheel is enough.
    Ref<RailHolder> railHolder;
    LayerMask sceneryLayers;
    float angleStep = 3;       ///< Degrees between two turns that are tried.
    float largestTurn = 180;   ///< Degrees, either way.
    float easeStep = 0.1f;     ///< Units between two places of the vehicle that are tried.
    float largestEase = 0.5f;  ///< Units, back and up.
    /// The share of a collider's radius that may lie in the scenery: the contacts push that much out gently.
    float allowedDepth = 0.5f;

    /// Moves the wheel or the vehicle if a rail collider's centre lies inside the scenery. Returns whether
    /// the rails are free.
    bool Free();

private:
    struct Ball {
        Vec3 center;  ///< In world space.
        float radius;
        bool turns;  ///< On the wheel, rather than on the vehicle's body.
    };

    void GatherBalls();
    void Gather(const SphereCollider& sphere, bool turns);
    bool IsInside(Vec3 center, float radius) const;
    bool IsFreeAt(Vec3 offset, float turnDegrees) const;
    float TurnFirst() const;

    std::vector<Ball> balls;  ///< The rails' colliders, farthest from the hub first, then the body's.
};

}  // namespace Brendix::Vortano
