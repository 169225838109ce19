#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

/// The base of everything that a camera draws. It shows while it is enabled.
class Renderer : public Component {
public:
    bool castsShadows = false;  ///< For vehicles, props and pickups; never for the ground that they stand on.
    bool receivesShadows = true;

    /// One for each submesh; a submesh without one is not drawn.
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> values);
    /// The first material, or none.
    MaterialPtr SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(MaterialPtr material);

    /// The first material, which the first call replaces with a private copy (a plain lit one for none).
    const MaterialPtr& OwnMaterial();
    /// Takes `material` as the private one, without copying it.
    void SetOwnMaterial(MaterialPtr material);

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;

    /// Triangles, and the matrix that places them in the world.
    struct Shape {
        MeshPtr mesh;
        Mat4 placement;
    };
    /// What a camera with this pose is to draw.
    virtual Shape ShapeSeenFrom(Vec3 eye, Quat facing) = 0;

    /// Those that are enabled on active objects.
    static const std::vector<Renderer*>& Running();

protected:
    /// An override of either must call it.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialPtr> materials;
    bool ownsMaterial = false;
    std::size_t runningIndex = 0;
};
