/*
 * Keeps a collider's settings and tells its `Sim::Part` which share of them has gone stale: the
 * pose, the shape, or the home when it is enabled or gets another parent. The setters build no
 * shape themselves; `MakeShape` does so from the values stored at the time it is called.
 */
#include "engine/physics/collider.h"

#include "engine/physics/sim/space.h"

using Stale = Sim::Part::Stale;

Collider::Collider() : part(std::make_unique<Sim::Part>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    part->MarkStale(Stale::Pose);
}

void Collider::SetSharedMaterial(PhysicMaterialPtr value) {
    if (material == value) return;
    material = std::move(value);
    part->MarkStale(Stale::Pose);  // Wakes what rests on the collider.
}

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> body = Body();
    return body ? body->Object() : Object();
}

void Collider::SetCenter(Vec3 value) {
    Require(IsFinite(value), "a collider's centre must be finite");
    center = value;
    part->MarkStale(Stale::Pose);
}

void Collider::ShapeChanged() {
    part->MarkStale(Stale::Shape);
}

void Collider::OnCreate() {
    part->serial = Service<Sim::Space>().NextSerial();
    WatchPlacement();
}

void Collider::OnEnable() {
    part->MarkStale(Stale::Home);
}

void Collider::OnDisable() {
    part->Withdraw();
}

void Collider::OnPlacementChanged(const SceneObject& source, Change change) {
    // A new parent does not take this way out, since the nearest body above may now be another
    // one.
    if (change == Change::Pose && part->MovesWithBody(source)) return;
    part->MarkStale(change == Change::Parent ? Stale::Home : Stale::Pose);
}

void BoxCollider::SetSize(Vec3 value) {
    Require(IsFinite(value), "a box's size must be finite");
    size = value;
    ShapeChanged();
}

Sim::Shape BoxCollider::MakeShape(Vec3 scale) const {
    // Half extents: a size of 1 at scale 2 gives 1.
    return Sim::Shape::Box(Sim::ToBullet(size * scale / 2.0f));
}

void SphereCollider::SetRadius(float value) {
    Require(std::isfinite(value), "a sphere's radius must be finite");
    radius = value;
    ShapeChanged();
}

Sim::Shape SphereCollider::MakeShape(Vec3 scale) const {
    // Scale (1, -3, 2) turns a radius of 0.5 into 1.5; the absolute values let a mirrored axis
    // count by its size.
    return Sim::Shape::Sphere(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

void MeshCollider::SetSharedMesh(MeshPtr value) {
    // Gathered aside, so every vertex is checked before the collider changes. No mesh leaves the
    // list empty.
    std::vector<Vec3> newCorners;
    for (std::size_t submesh = 0; value && submesh < value->SubmeshCount(); ++submesh) {
        for (const int index : value->Triangles(submesh)) {
            newCorners.push_back(value->Vertices().at(index));
            Require(IsFinite(newCorners.back()), "a collider's mesh must have finite vertices");
        }
    }
    mesh = std::move(value);
    // Equal triangles need no new shape, even when they come from another mesh.
    if (newCorners == corners) return;
    corners = std::move(newCorners);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    convex = value;
    ShapeChanged();
}

Sim::Shape MeshCollider::MakeShape(Vec3 scale) const {
    return convex ? Sim::Shape::Hull(corners, scale) : Sim::Shape::Triangles(corners, scale);
}
