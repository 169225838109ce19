#pragma once

#include <memory>
#include <span>

#include "engine/physics/sim/bullet.h"

namespace Sim {

/// A collider's geometry at its size in the world. One that is too small to matter is empty.
class Shape {
public:
    enum class Kind { Empty, Sphere, Box, Hull, Triangles };

    static Shape Point();
    static Shape Sphere(btScalar radius);
    static Shape Box(const btVector3& halfExtents);
    /// `corners` holds three points a triangle.
    static Shape Hull(std::span<const Vec3> corners, Vec3 scale);
    static Shape Triangles(std::span<const Vec3> corners, Vec3 scale);

    bool Is(Kind other) const { return kind == other; }
    btScalar Radius() const { return halfExtents.x(); }
    const btVector3& HalfExtents() const { return halfExtents; }
    /// For a sphere, a box or a hull.
    const btConvexShape& Convex() const { return *convex; }
    btBvhTriangleMeshShape& TriangleTree() const { return *triangleTree; }

    Aabb BoundsAt(const btTransform& pose) const {
        if (kind == Kind::Sphere) return Aabb::FromCE(pose.getOrigin(), halfExtents);
        return Aabb::FromCE(pose * middle, pose.getBasis().absolute() * halfExtents);
    }

private:
    /// Takes the bounds of the scaled corners; false if they enclose nothing.
    bool Enclose(std::span<const Vec3> corners, Vec3 scale);

    Kind kind = Kind::Empty;
    btVector3 middle = kZero;
    btVector3 halfExtents = kZero;
    std::unique_ptr<btConvexShape> convex;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> triangleTree;
};

/// A shape somewhere in the world.
struct Solid {
    const Shape& shape;
    const btTransform& pose;
};

}  // namespace Sim
