#pragma once

#include <memory>

#include "engine/geometry/mesh.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigid_body.h"

namespace Sim {
class Part;
class Shape;
}  // namespace Sim

/// A solid, or a trigger volume, on its object's layer. It is part of the nearest body at or above it, and
/// without one it is scenery. While it is disabled, or scaled to nothing, it touches nothing.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and reports what overlaps it.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// None stands for a `PhysicMaterial` with its default values.
    const PhysicMaterialPtr& SharedMaterial() const { return material; }
    void SetSharedMaterial(PhysicMaterialPtr value);

    /// None for scenery.
    Ref<RigidBody> Body() const { return Object().FindInParents<RigidBody>(); }
    /// The object of the collider's body, or its own if it has none.
    SceneObject& BodyObject() const;

    /// The middle of the shape, in the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

protected:
    void ShapeChanged();

private:
    friend class Sim::Part;

    /// The shape about its centre, at the object's scale in the world.
    virtual Sim::Shape MakeShape(Vec3 scale) const = 0;

    bool IsCreatedEarly() const final { return true; }
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnPlacementChanged(const SceneObject& source, Change change) final;

    std::unique_ptr<Sim::Part> part;
    PhysicMaterialPtr material;
    Vec3 center;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);

private:
    Sim::Shape MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// Stays round: its radius follows the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    Sim::Shape MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

/// The triangles of a mesh, or the convex hull around them. Two that are not convex never touch.
class MeshCollider final : public Collider {
public:
    const MeshPtr& SharedMesh() const { return mesh; }
    /// Takes the shape that the mesh has now; set it again after an edit. It may be none, or empty.
    void SetSharedMesh(MeshPtr value);

    void SetConvex(bool value);

private:
    Sim::Shape MakeShape(Vec3 scale) const override;

    MeshPtr mesh;
    std::vector<Vec3> corners;  ///< Three a triangle, as they were when the mesh was set.
    bool convex = false;
};
