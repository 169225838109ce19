/*
 * Answers the casts and overlap queries. Each one builds a shape, asks the space for the parts
 * near the area that the shape covers, drops those on unwanted layers and tests the rest one by
 * one. Casts share `Cast`, which keeps its hits sorted in the caller's buffer as it goes;
 * `OverlapSphere` collects its finds first and sorts them at the end.
 */
#include "engine/physics/physics.h"
#include "engine/physics/sim/space.h"
#include "engine/physics/sim/touch.h"

using Sim::Aabb;
using Sim::Part;
using Sim::Shape;
using Sim::Solid;
using Sim::ToBullet;

namespace {

/// Farther than anything in a scene, and near enough to leave the arithmetic its precision.
constexpr float kHorizon = 1e6f;

// Syncs first, so that a collider moved since the last step is found where it is now. The result
// is a rough choice, widened by the skin, and callers must still test each part.
std::span<Part* const> PartsIn(const Aabb& area) {
    auto& space = Service<Sim::Space>();
    space.Sync();
    return space.PartsIn(Sim::Expanded(area, Sim::kSkin));
}

/// Puts `hit` among the first `count` of `hits`, which are in order of distance, and returns the new count.
int InsertByDistance(std::span<RaycastHit> hits, int count, const RaycastHit& hit) {
    // Goes behind hits at the same distance, so the earlier one keeps its place.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &RaycastHit::distance);
    // The buffer is full of nearer hits, or has no room at all.
    if (place == hits.end()) return count;
    count = std::min(count + 1, static_cast<int>(hits.size()));
    // The range includes the slot just counted. In a full buffer the last hit falls out: 1, 2, 4
    // with a new 3 becomes 1, 2, 3.
    std::shift_right(place, hits.begin() + count, 1);
    *place = hit;
    return count;
}

/// Slides `point`, where a box that is square to the world has met `target`, towards the line of the box's
/// path for as far as the two go on touching.
btVector3 SlideTowardsPath(btVector3 point, const Aabb& box, const btVector3& direction,
                           const Solid& target) {
    constexpr btScalar kTolerance = 1e-3;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 toCenter = box.Center() - point;
        // Leaves the part of the way to the centre that is square to the path, which needs a
        // `direction` of length 1. For a box falling straight down with its centre at x = 0, a
        // point at x = 0.5 gets an offset of -0.5. It is worked out anew for each axis, as the
        // point may have moved.
        const btScalar offset = (toCenter - direction * toCenter.dot(direction))[axis];
        btVector3 wanted = point;
        wanted[axis] += offset;
        const auto nearest = Sim::NearestTouch(wanted, target, btFabs(offset) + kTolerance);
        // Moves only to a place on the target that the box still reaches; otherwise the point
        // stays as it was for this axis.
        if (nearest && Intersect(Sim::Expanded(box, kTolerance), nearest->point)) point = nearest->point;
    }
    return point;
}

int Cast(const Shape& shape, const Ray& path, std::span<RaycastHit> hits, float maxDistance,
         LayerMask layers) {
    Require(IsFinite(path.origin) && IsFinite(path.direction) && !std::isnan(maxDistance),
            "a cast must have a finite origin and direction");
    // A path without a direction must end here, as it could not be normalized below.
    if (shape.Is(Shape::Kind::Empty) || Normalized(path.direction) == Vec3(0) || maxDistance < 0) return 0;

    const btTransform start = ToBullet(path.origin, {});
    const btVector3 direction = ToBullet(path.direction).normalized();
    // An infinite distance passes the check above and is cut down here, which keeps the swept area
    // finite.
    const btScalar length = std::min(maxDistance, kHorizon);
    Aabb area = shape.BoundsAt(start);
    // Stretches the bounds towards the far end only: from -1 to 1 on x, a path of 10 along +x
    // makes them -1 to 11.
    area.SignedExpand(direction * length);
    const bool isRay = shape.HalfExtents().isZero();

    int count = 0;
    for (const Part* part : PartsIn(area)) {
        if (!layers.Contains(part->layer)) continue;
        auto touch = Sim::Sweep({shape, start}, direction, length, part->AsSolid());
        // Distance 0 means that the path starts in the collider, which a ray ignores and a shape
        // with a size reports.
        if (!touch || (isRay && touch->distance == 0)) continue;
        if (shape.Is(Shape::Kind::Box)) {
            const Aabb box =
                Aabb::FromCE(start.getOrigin() + direction * touch->distance, shape.HalfExtents());
            touch->point = SlideTowardsPath(touch->point, box, direction, part->AsSolid());
        }
        count = InsertByDistance(hits, count,
                                 {Sim::ToVec3(touch->point), Sim::ToVec3(touch->normal),
                                  static_cast<float>(touch->distance), part->collider});
    }
    return count;
}

Shape Ball(float radius) {
    Require(std::isfinite(radius), "a radius must be finite");
    // A radius of 0 or less makes a point, so a `SphereCast` with it behaves like a ray.
    return radius > 0 ? Shape::Sphere(radius) : Shape::Point();
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RaycastHit hit;
    // With room for one hit, `InsertByDistance` keeps the nearest.
    if (Raycast(ray, std::span(&hit, 1), maxDistance, layers) == 0) return std::nullopt;
    return hit;
}

int Physics::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask layers) {
    static const Shape kPoint = Shape::Point();
    return Cast(kPoint, ray, hits, maxDistance, layers);
}

int Physics::SphereCast(const Ray& path, float radius, std::span<RaycastHit> hits, float maxDistance,
                        LayerMask layers) {
    return Cast(Ball(radius), path, hits, maxDistance, layers);
}

int Physics::BoxCast(const Ray& path, Vec3 halfExtents, std::span<RaycastHit> hits, float maxDistance,
                     LayerMask layers) {
    Require(IsFinite(halfExtents), "a box must have a finite size");
    return Cast(Shape::Box(ToBullet(halfExtents)), path, hits, maxDistance, layers);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> colliders, LayerMask layers) {
    Require(IsFinite(center), "a sphere must have a finite centre");
    const Shape ball = Ball(radius);
    if (ball.Is(Shape::Kind::Empty)) return 0;
    const btTransform pose = ToBullet(center, {});

    std::vector<std::pair<btScalar, const Part*>> overlaps;
    for (const Part* part : PartsIn(ball.BoundsAt(pose))) {
        if (!layers.Contains(part->layer)) continue;
        const auto touch = Sim::NearestTouch({ball, pose}, part->AsSolid(), 0);
        if (touch) overlaps.emplace_back(touch->distance, part);
    }
    std::ranges::stable_sort(overlaps, {}, [](const auto& overlap) { return overlap.first; });

    // Cut after sorting, so a small buffer gets the nearest colliders and not the first ones
    // found.
    const std::size_t count = std::min(overlaps.size(), colliders.size());
    for (std::size_t i = 0; i < count; ++i) colliders[i] = overlaps[i].second->collider;
    return static_cast<int>(count);
}
