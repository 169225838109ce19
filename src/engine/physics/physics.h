#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/core/bounds.h"
#include "engine/physics/collider.h"

/// Where a ray or a swept shape first meets a collider.
struct RaycastHit {
    Vec3 point;  ///< On the collider.
    Vec3 normal;
    float distance = 0;  ///< How far the ray or the shape had travelled.
    Ref<Collider> collider;
};

/// The settings of the simulation, and questions about what is where.
///
/// A query sees the colliders as they stand now, triggers included. It fills the caller's buffer with one
/// entry a collider, nearest first, leaves out those for which there is no room, and returns how many it
/// wrote. A ray passes through a collider that it starts in; a shape hits such a one at distance 0.
namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Whether colliders on the two layers meet, as solids or as triggers. All do at first.
void SetLayersCollide(int first, int second, bool collide);

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                  LayerMask layers = LayerMask::All());
int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kUnlimited,
            LayerMask layers = LayerMask::All());

/// Sweeps a sphere whose centre follows `path`.
int SphereCast(const Ray& path, float radius, std::span<RaycastHit> hits, float maxDistance = kUnlimited,
               LayerMask layers = LayerMask::All());

/// Sweeps a box, square to the world's axes, whose centre follows `path`. Where it lands on a whole face or
/// edge, the hit is the point of that nearest to the path.
int BoxCast(const Ray& path, Vec3 halfExtents, std::span<RaycastHit> hits, float maxDistance = kUnlimited,
            LayerMask layers = LayerMask::All());

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> colliders,
                  LayerMask layers = LayerMask::All());

/// Moves the bodies on by one step and reports the contacts. Called by the engine.
void Simulate(float seconds);

}  // namespace Physics
