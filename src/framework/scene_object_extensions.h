#pragma once

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace BrendixCore::Extensions {

/// The object that an operation acts on, given as itself or as any of its components.
class Subject {
public:
    Subject(SceneObject& object) : object(object) {}
    Subject(const Component& component) : object(component.Object()) {}

    SceneObject* operator->() const { return &object; }

private:
    SceneObject& object;
};

/// Short ways to an object's common components and its pose. A getter gives none for a missing component.
namespace SceneObjectExtensions {

template <class T>
T& GetOrAddComponent(Subject subject) {
    return subject->GetOrAdd<T>();
}

Ref<Renderer> GetRenderer(Subject subject);
Ref<MeshRenderer> GetMeshRenderer(Subject subject);
Ref<MeshFilter> GetMeshFilter(Subject subject);
Ref<RigidBody> GetRigidbody(Subject subject);
Ref<Collider> GetCollider(Subject subject);
Ref<MeshCollider> GetMeshCollider(Subject subject);

RigidBody& GetOrAddRigidbody(Subject subject);
MeshCollider& GetOrAddMeshCollider(Subject subject);

/// The object's private copies. These three throw if it has no renderer, or no mesh filter.
MaterialPtr GetMaterial(Subject subject);
MeshPtr GetMesh(Subject subject);
void SetMesh(Subject subject, MeshPtr mesh);

Vec3 GetPosition(Subject subject);
void SetPosition(Subject subject, Vec3 position);
Quat GetRotation(Subject subject);
void SetRotation(Subject subject, Quat rotation);
Vec3 GetLocalScale(Subject subject);
void SetLocalScale(Subject subject, Vec3 scale);
Vec3 GetLossyScale(Subject subject);

/// Reaches inactive descendants too.
void SetLayerRecursively(Subject subject, int layer);

}  // namespace SceneObjectExtensions

namespace ComponentExtensions = SceneObjectExtensions;

namespace RendererExtensions {

/// Whether the renderer's box lies at least partly in the camera's view.
bool IsVisibleFrom(const Renderer& renderer, const Camera& camera);

}  // namespace RendererExtensions
}  // namespace BrendixCore::Extensions
