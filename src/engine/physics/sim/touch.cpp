/*
 * Measures where pairs of solids touch, and how far a convex solid can move before it meets
 * another. ForEachTouch picks a method by the kinds of shape: plain geometry for spheres with
 * spheres or boxes, Bullet's detectors for other convex pairs, and one convex test per nearby
 * triangle for a mesh. FindTouches gathers what it reports and NearestTouch keeps the least
 * distance, while Sweep asks for the distance again and again as the mover advances. Throughout,
 * the normal points from the second solid to the first, so code that exchanges the two must swap
 * the result back.
 */
#include "engine/physics/sim/touch.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>

namespace Sim {
namespace {

using Kind = Shape::Kind;

/// A sweep stops this far short of its target, where the normal between the two is still well defined.
constexpr btScalar kSweepGap = 1e-4;
// Bounds the work of a sweep whose gap closes slowly. One that has not arrived after this many
// steps counts as a miss.
constexpr int kMostSweepAdvances = 32;

/// Hands each result of one of Bullet's detectors to a function.
template <class Found>
struct TouchSink final : btDiscreteCollisionDetectorInterface::Result {
    explicit TouchSink(Found found) : found(found) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // Bullet gives the point on the second shape, the normal from the second towards the first and
    // a negative distance for overlap, which is just what Touch holds.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        found(Touch{point, normal, distance});
    }

    Found found;
};

/// Hands each triangle that a search of a mesh comes upon to a function.
template <class Visit>
struct TriangleSink final : btTriangleCallback {
    explicit TriangleSink(Visit visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The triangle lives only for this call, so a visitor must not keep a reference to it. Its
        // corners are in the mesh's own space.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives shapes a margin by default, which would make the surface seem thicker than
        // it is.
        triangle.setMargin(0);
        visit(triangle);
    }

    Visit visit;
};

template <class Found>
void RunDetector(btDiscreteCollisionDetectorInterface& detector, const btTransform& a, const btTransform& b,
                 Found found) {
    // The input's default sets no practical limit on distance, so callers compare the result with
    // their reach themselves.
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = a;
    input.m_transformB = b;
    TouchSink sink(found);
    detector.getClosestPoints(input, sink, nullptr);
}

std::optional<Touch> ConvexTouch(const Solid& a, const btConvexShape& b, const btTransform& bPose) {
    // The simplex is working memory for a single query. The depth solver steps in where the shapes
    // overlap and GJK alone has no distance to give.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(&a.shape.Convex(), &b, &simplex, &depth);
    std::optional<Touch> result;
    RunDetector(detector, a.pose, bPose, [&](const Touch& touch) { result = touch; });
    return result;
}

Touch SphereTouch(const Solid& a, const Solid& b) {
    const btVector3 offset = a.pose.getOrigin() - b.pose.getOrigin();
    const btScalar length = offset.length();
    // With both centres in one place there is no direction to divide out, so up is chosen. Two
    // such spheres of radius 1 get a distance of -2.
    const btVector3 normal = length > SIMD_EPSILON ? offset / length : btVector3(0, 1, 0);
    return {b.pose.getOrigin() + normal * b.shape.Radius(), normal,
            length - a.shape.Radius() - b.shape.Radius()};
}

/// With the plane of the box's face on the `side` (1 or -1) of `axis`.
Touch FaceTouch(const Solid& sphere, const Solid& box, int axis, btScalar side) {
    const btVector3& center = sphere.pose.getOrigin();
    const btVector3 normal = box.pose.getBasis().getColumn(axis) * side;
    // Negative while the centre is behind the face. With a half extent of 1, a centre at 0.8 and a
    // radius of 0.5, the height is -0.2 and the distance -0.7. The point is not clipped to the
    // face, so the centre should lie within the box's sides.
    const btScalar height = (center - box.pose.getOrigin()).dot(normal) - box.shape.HalfExtents()[axis];
    return {center - normal * height, normal, height - sphere.shape.Radius()};
}

Touch SphereBoxTouch(const Solid& sphere, const Solid& box) {
    // In the box's own space its sides follow the axes, so the nearest point is found one
    // coordinate at a time.
    const btVector3 center = box.pose.invXform(sphere.pose.getOrigin());
    const btVector3& half = box.shape.HalfExtents();
    btVector3 nearest = center;
    // Despite their names, setMin caps each coordinate at the upper bound and setMax lifts it to
    // the lower one. Together they clamp the centre to the box.
    nearest.setMin(half);
    nearest.setMax(-half);

    const btScalar gap = center.distance(nearest);
    // Without a gap the centre is inside the box or on its surface, and there is no direction to
    // normalise. The nearest face then supplies the normal.
    if (gap > SIMD_EPSILON) {
        return {box.pose * nearest, box.pose.getBasis() * (center - nearest) / gap,
                gap - sphere.shape.Radius()};
    }
    // The axis with the least depth below a face wins. For half extents (1, 2, 3) and a centre at
    // (0.5, -1.8, 0) the depths are 0.5, 0.2 and 3, which gives the negative y face.
    const int axis = (half - center.absolute()).minAxis();
    return FaceTouch(sphere, box, axis, center[axis] < 0 ? -1 : 1);
}

/// Between two convex solids, however far apart.
std::optional<Touch> ConvexTouch(const Solid& a, const Solid& b) {
    if (a.shape.Is(Kind::Sphere) && b.shape.Is(Kind::Box)) return SphereBoxTouch(a, b);
    if (a.shape.Is(Kind::Box) && b.shape.Is(Kind::Sphere)) return SphereBoxTouch(b, a).Swapped();
    if (a.shape.Is(Kind::Sphere) && b.shape.Is(Kind::Sphere)) return SphereTouch(a, b);
    // Two boxes arrive here from Sweep, which needs their distance while they are still apart.
    return ConvexTouch(a, b.shape.Convex(), b.pose);
}

template <class Found>
void ForEachTriangleTouch(const Solid& convex, const Solid& mesh, btScalar reach, Found found) {
    // The tree is searched in the mesh's space, so the convex solid is brought there. Without the
    // extra reach, triangles that are close but not yet touched would be passed over.
    const Aabb area = Expanded(convex.shape.BoundsAt(mesh.pose.inverseTimes(convex.pose)), reach);
    TriangleSink sink([&](const btTriangleShape& triangle) {
        const auto touch = ConvexTouch(convex, triangle, mesh.pose);
        // The search goes by boxes and can yield triangles beyond reach, so the exact distance
        // decides.
        if (touch && touch->distance <= reach) found(*touch);
    });
    mesh.shape.TriangleTree().processAllTriangles(&sink, area.Mins(), area.Maxs());
}

template <class Found>
void ForEachTouch(const Solid& a, const Solid& b, btScalar reach, Found found) {
    // A mesh has to be the second solid for the triangle search, so a mesh in first place changes
    // roles and each touch is swapped back. Two meshes never touch.
    if (a.shape.Is(Kind::Triangles)) {
        if (b.shape.Is(Kind::Triangles)) return;
        ForEachTriangleTouch(b, a, reach, [&](const Touch& touch) { found(touch.Swapped()); });
    } else if (b.shape.Is(Kind::Triangles)) {
        ForEachTriangleTouch(a, b, reach, found);
    } else if (a.shape.Is(Kind::Box) && b.shape.Is(Kind::Box)) {
        btBoxBoxDetector detector(static_cast<const btBoxShape*>(&a.shape.Convex()),
                                  static_cast<const btBoxShape*>(&b.shape.Convex()));
        // Boxes resting face to face can report several points, which a single nearest point could
        // not replace for stable support.
        RunDetector(detector, a.pose, b.pose, found);
    } else if (const auto touch = ConvexTouch(a, b); touch && touch->distance <= reach) {
        found(*touch);
    }
}

void KeepNearer(std::optional<Touch>& nearest, const std::optional<Touch>& touch) {
    // Overlaps are negative, so the deepest counts as nearest. On a tie the one found first stays.
    if (touch && (!nearest || touch->distance < nearest->distance)) nearest = touch;
}

/// Moves up to the plane that parts the mover from a convex target, again and again until the gap closes.
template <class TouchOf>
std::optional<Touch> Advance(const Solid& mover, const btVector3& direction, btScalar length,
                             TouchOf touchOf) {
    btTransform pose = mover.pose;
    btScalar travelled = 0;
    // A hit beyond the length is dropped by this condition, while a length of 0 still tests the
    // starting pose.
    for (int i = 0; i < kMostSweepAdvances && travelled <= length; ++i) {
        pose.setOrigin(mover.pose.getOrigin() + direction * travelled);
        const std::optional<Touch> touch = touchOf(Solid{mover.shape, pose});
        if (!touch) break;
        // Each step aims to leave one gap, so accepting two absorbs rounding. A mover that starts
        // in contact returns at once with 0 travelled.
        if (touch->distance <= 2 * kSweepGap) return Touch{touch->point, touch->normal, travelled};
        const btScalar closing = -touch->normal.dot(direction);
        // Moving along the parting plane or away from it, the mover can never cross it, so there
        // is no hit.
        if (closing <= SIMD_EPSILON) break;
        // The plane bounds the target, so going just short of it cannot skip past a hit. A
        // distance of 1 approached at a closing rate of 0.5 allows a step of 1.9998. This needs a
        // direction of unit length.
        travelled += (touch->distance - kSweepGap) / closing;
    }
    return std::nullopt;
}

}  // namespace

void FindTouches(const Solid& a, const Solid& b, btScalar reach, std::vector<Touch>& touches) {
    ForEachTouch(a, b, reach, [&](const Touch& touch) { touches.push_back(touch); });
}

std::optional<Touch> NearestTouch(const Solid& a, const Solid& b, btScalar reach) {
    std::optional<Touch> nearest;
    ForEachTouch(a, b, reach, [&](const Touch& touch) { KeepNearer(nearest, touch); });
    return nearest;
}

std::optional<Touch> NearestTouch(const btVector3& point, const Solid& solid, btScalar reach) {
    // Built on the first call and shared by later ones.
    static const Shape kPoint = Shape::Point();
    return NearestTouch({kPoint, btTransform(btMatrix3x3::getIdentity(), point)}, solid, reach);
}

std::optional<Touch> Sweep(const Solid& mover, const btVector3& direction, btScalar length,
                           const Solid& target) {
    if (!target.shape.Is(Kind::Triangles)) {
        return Advance(mover, direction, length, [&](const Solid& at) { return ConvexTouch(at, target); });
    }

    std::optional<Touch> first;
    TriangleSink sink([&](const btTriangleShape& triangle) {
        const auto touchOf = [&](const Solid& at) { return ConvexTouch(at, triangle, target.pose); };
        // Here the distance is the way travelled, so the nearer touch is the earlier hit.
        KeepNearer(first, Advance(mover, direction, length, touchOf));
    });
    const Aabb start = Expanded(mover.shape.BoundsAt(target.pose.inverseTimes(mover.pose)), kSweepGap);
    // A vector times a matrix multiplies by the transpose, which turns the world direction into
    // the mesh's space.
    const btVector3 way = direction * target.pose.getBasis() * length;
    target.shape.TriangleTree().performConvexcast(&sink, start.Center(), start.Center() + way,
                                                  -start.Extents(), start.Extents());
    return first;
}

Touch WayOut(const Solid& sphere, const Solid& box, const btVector3& home) {
    const btVector3 localHome = box.pose.invXform(home);
    Touch best{};
    btScalar leastCost = SIMD_INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        for (const btScalar side : {1.0, -1.0}) {
            const Touch touch = FaceTouch(sphere, box, axis, side);
            // True if home lies beyond the plane of this face.
            const bool leadsHome = localHome[axis] * side > box.shape.HalfExtents()[axis];
            // Faces that lead home come first, the most level of them. The others cost their depth,
            // which counts a quarter on the way up and ever more towards the way down.
            const btScalar cost =
                leadsHome ? -btFabs(touch.normal.y()) : -touch.distance * (1.25 - touch.normal.y());
            // Faces that lead home cost 0 or less and, with the centre inside, the others cost
            // more than 0, so any way home wins. Otherwise a depth of 0.4 upwards costs 0.1 and
            // beats a depth of 0.1 sideways, which costs 0.125. Equal costs keep the face tried
            // first.
            if (cost < leastCost) {
                leastCost = cost;
                best = touch;
            }
        }
    }
    return best;
}

}  // namespace Sim
