/*
 * Builds the Bullet geometry for each kind of shape, along with the half extents and centre that
 * give its bounds. Apart from Point, which makes a sphere of radius 0, the builders return an
 * empty shape when the size is below the least. An empty shape has no geometry behind it, so its
 * kind must be checked before use. Hull and Triangles bake the scale into their points.
 */
#include "engine/physics/sim/shape.h"

#include "engine/core/bounds.h"

namespace Sim {
namespace {

constexpr btScalar kLeastSize = 1e-4;

}  // namespace

Shape Shape::Point() {
    Shape shape;
    shape.kind = Kind::Sphere;
    shape.convex = std::make_unique<btSphereShape>(0);
    return shape;
}

Shape Shape::Sphere(btScalar radius) {
    Shape shape;
    if (radius < kLeastSize) return shape;
    shape.kind = Kind::Sphere;
    shape.halfExtents = {radius, radius, radius};
    shape.convex = std::make_unique<btSphereShape>(radius);
    return shape;
}

Shape Shape::Box(const btVector3& halfExtents) {
    Shape shape;
    // This measures the diagonal, so a flat box such as (1, 0, 1) passes with 1.41.
    if (halfExtents.length() < kLeastSize) return shape;
    shape.kind = Kind::Box;
    shape.halfExtents = halfExtents.absolute();
    shape.convex = std::make_unique<btBoxShape>(shape.halfExtents);
    shape.convex->setMargin(0);  // A margin would round the edges, and leave a groove where boxes abut.
    return shape;
}

Shape Shape::Hull(std::span<const Vec3> corners, Vec3 scale) {
    Shape shape;
    if (!shape.Enclose(corners, scale)) return shape;
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(0);
    // False puts off recomputing the bounds for each point; recalcLocalAabb does it once at the
    // end.
    for (const Vec3 corner : corners) hull->addPoint(ToBullet(corner * scale), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    shape.kind = Kind::Hull;
    shape.convex = std::move(hull);
    return shape;
}

Shape Shape::Triangles(std::span<const Vec3> corners, Vec3 scale) {
    Shape shape;
    if (!shape.Enclose(corners, scale)) return shape;
    shape.kind = Kind::Triangles;
    shape.triangles = std::make_unique<btTriangleMesh>();
    // The number of corners must be a multiple of three, or the last round reads past the end.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        shape.triangles->addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                     ToBullet(corners[i + 2] * scale));
    }
    // The tree only points to the mesh, so `triangles` must be kept as long as the tree is used.
    shape.triangleTree = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), false);
    return shape;
}

bool Shape::Enclose(std::span<const Vec3> corners, Vec3 scale) {
    Bounds bounds;
    for (const Vec3 corner : corners) bounds.Include(corner * scale);
    middle = ToBullet(bounds.Center());
    halfExtents = ToBullet(bounds.Size() / 2.0f);
    return halfExtents.length() >= kLeastSize;
}

}  // namespace Sim
