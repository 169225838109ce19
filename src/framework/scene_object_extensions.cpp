/*
 * Forwards each call to the object behind a Subject, so callers can pass either an object or one
 * of its components. No state is kept here, and a Subject holds just a reference, which makes it
 * cheap to pass by value but valid only as long as its object.
 */
#include "framework/scene_object_extensions.h"

namespace BrendixCore::Extensions {
namespace SceneObjectExtensions {

Ref<Renderer> GetRenderer(Subject subject) {
    return subject->Find<Renderer>();
}

Ref<MeshRenderer> GetMeshRenderer(Subject subject) {
    return subject->Find<MeshRenderer>();
}

Ref<MeshFilter> GetMeshFilter(Subject subject) {
    return subject->Find<MeshFilter>();
}

Ref<RigidBody> GetRigidbody(Subject subject) {
    return subject->Find<RigidBody>();
}

Ref<Collider> GetCollider(Subject subject) {
    return subject->Find<Collider>();
}

Ref<MeshCollider> GetMeshCollider(Subject subject) {
    return subject->Find<MeshCollider>();
}

// Adds the body when there is none, which is why it can return a plain reference where
// GetRigidbody returns a Ref that may be empty.
RigidBody& GetOrAddRigidbody(Subject subject) {
    return GetOrAddComponent<RigidBody>(subject);
}

MeshCollider& GetOrAddMeshCollider(Subject subject) {
    return GetOrAddComponent<MeshCollider>(subject);
}

MaterialPtr GetMaterial(Subject subject) {
    return subject->Get<Renderer>().OwnMaterial();
}

MeshPtr GetMesh(Subject subject) {
    return subject->Get<MeshFilter>().OwnMesh();
}

void SetMesh(Subject subject, MeshPtr mesh) {
    subject->Get<MeshFilter>().SetOwnMesh(std::move(mesh));
}

Vec3 GetPosition(Subject subject) {
    return subject->Position();
}

void SetPosition(Subject subject, Vec3 position) {
    subject->SetPosition(position);
}

Quat GetRotation(Subject subject) {
    return subject->Rotation();
}

void SetRotation(Subject subject, Quat rotation) {
    subject->SetRotation(rotation);
}

Vec3 GetLocalScale(Subject subject) {
    return subject->LocalScale();
}

void SetLocalScale(Subject subject, Vec3 scale) {
    subject->SetLocalScale(scale);
}

// This is the scale in the world, parents included; SetLocalScale does not take it back unchanged
// under a scaled parent.
Vec3 GetLossyScale(Subject subject) {
    return subject->WorldScale();
}

void SetLayerRecursively(Subject subject, int layer) {
    subject->SetLayer(layer);
    // Each child repeats the call for its own children, so the layer reaches the whole subtree,
    // parents first.
    for (const Ref<SceneObject>& child : subject->Children()) SetLayerRecursively(*child, layer);
}

}  // namespace SceneObjectExtensions

bool RendererExtensions::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    // Tests the box and not the mesh, so the answer can be true while the shape inside the box is
    // out of view.
    return camera.Sees(renderer.WorldBounds());
}

}  // namespace BrendixCore::Extensions
