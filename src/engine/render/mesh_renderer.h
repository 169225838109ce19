#pragma once

#include <functional>

#include "engine/render/renderer.h"

/// Holds the mesh of its object.
class MeshFilter : public Component {
public:
    const MeshPtr& SharedMesh() const;
    void SetSharedMesh(MeshPtr value);

    /// The mesh, which the first call replaces with a private copy (an empty one for none).
    const MeshPtr& OwnMesh();
    /// Takes `value` as the private mesh, without copying it.
    void SetOwnMesh(MeshPtr value);

    /// Has `write` bring the mesh up to date just before it is next read here, so that a mesh that changes
    /// every frame costs nothing while nobody looks, as in a race without a window. It replaces a write
    /// that is still waiting, as that one's result would have been overwritten unseen.
    void WriteWhenRead(std::function<void()> write);

private:
    void CatchUp() const;

    MeshPtr mesh;
    bool ownsMesh = false;
    mutable std::function<void()> pendingWrite;
};

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    Shape ShapeSeenFrom(Vec3 eye, Quat facing) override;

private:
    const MeshPtr& FilteredMesh() const;

    mutable Ref<MeshFilter> filter;
};

/// Makes `object` show `mesh`, adding the filter and the renderer if it has none. The default material
/// shows the mesh's own colours, lit.
MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material = Material::Lit());
