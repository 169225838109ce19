#pragma once

#include "drawing/path_renderer.h"
#include "engine/geometry/mesh.h"
#include "engine/render/material.h"

/// Sweeps a flat band with a thickness along a path. The mesh is in world coordinates, so each build puts the
/// holder, which is made if there is none, at the world's origin.
class PathMeshRenderer : public PathRenderer {
public:
    float pathWidth = 0.4f;  ///< From the path to each edge.
    float thickness = 0.15f;
    bool flattenSurface = false;  ///< Face the path's one up direction, however the path banks.
    MaterialPtr pathMaterial;
    MaterialPtr undersideMaterial;  ///< Also for the sides. Neither material is used without the other.
    float textureTiling = 1;        ///< Repeats of the top's texture along the path.
    bool enableCollision = false;

protected:
    void OnPathUpdated() override;

private:
    void AssignMeshComponents();
    void AssignMaterials() const;
    void CreateMesh() const;

    MeshPtr mesh = std::make_shared<Mesh>();
};
