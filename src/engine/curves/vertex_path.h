#pragma once

#include <span>
#include <vector>

#include "engine/curves/bezier_path.h"
#include "engine/scene/scene_object.h"

/// Evenly spaced, oriented vertices along a curve; one alone where the curve has no extent.
///
/// A rotation turns +z onto the tangent and +x onto the normal, and never twists about the path. Time runs
/// from 0 at the start to 1 at the end, in step with distance; both are held within the path.
class VertexPath {
public:
    static constexpr float kSpacing = 0.06f;

    /// Points and directions are in the world, wherever `owner` then is; lengths ignore its scale.
    explicit VertexPath(const BezierPath& bezier, Ref<const SceneObject> owner = nullptr);
    /// Along an open polyline of at least one point, in that polyline's own space.
    VertexPath(std::span<const Vec3> polyline, float spacing);

    std::size_t NumPoints() const { return vertices.size(); }
    float Length() const { return length; }
    bool IsClosedLoop() const { return closed; }
    /// The one up direction of the path as a whole: -z for a path in the x-y plane, and otherwise +y.
    Vec3 Up() const { return OwnerRotation() * up; }

    Vec3 Point(std::size_t index) const { return ToWorld(vertices.at(index).position); }
    Quat Rotation(std::size_t index) const { return OwnerRotation() * vertices.at(index).rotation; }
    Vec3 Tangent(std::size_t index) const { return Rotation(index) * kForward; }
    Vec3 Normal(std::size_t index) const { return Rotation(index) * kRight; }
    float TimeOf(std::size_t index) const;

    Vec3 PointAtTime(float time) const { return ToWorld(VertexAt(time).position); }
    Quat RotationAtTime(float time) const { return OwnerRotation() * VertexAt(time).rotation; }
    Vec3 PointAtDistance(float distance) const { return PointAtTime(InverseLerp(0, length, distance)); }
    Quat RotationAtDistance(float distance) const { return RotationAtTime(InverseLerp(0, length, distance)); }

private:
    struct Vertex {
        Vec3 position;
        Quat rotation;
    };

    void PlaceVertices(std::span<const Vec3> polyline, float spacing);
    void OrientVertices(bool planar);
    Vec3 DirectionAt(std::size_t index) const;
    std::size_t GapCount() const { return closed ? vertices.size() : vertices.size() - 1; }
    Vertex VertexAt(float time) const;
    Vec3 ToWorld(Vec3 point) const { return owner ? owner->ToWorld(point) : point; }
    Quat OwnerRotation() const { return owner ? owner->Rotation() : Quat(); }

    std::vector<Vertex> vertices;
    Ref<const SceneObject> owner;
    Vec3 up = kUp;
    float length = 0;
    bool closed = false;
};
