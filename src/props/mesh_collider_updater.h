#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

/// Keeps the mesh collider on its object in the shape of a mesh that changes.
class MeshColliderUpdater : public Component {
public:
    Ref<MeshFilter> sourceMeshFilter;

protected:
    void OnCreate() override { _meshCollider = Object().Get<MeshCollider>(); }
    void OnPhysicsStep() override { _meshCollider->SetSharedMesh(sourceMeshFilter->OwnMesh()); }

private:
    Ref<MeshCollider> _meshCollider;
};
