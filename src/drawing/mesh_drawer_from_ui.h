#pragma once

#include <vector>

#include "drawing/extruded_mesh.h"
#include "drawing/path_data.h"
#include "drawing/ui_path_drawer.h"
#include "engine/curves/path_creator.h"
#include "engine/scene/template.h"

namespace Brendix::Draw {

/// Turns each finished stroke into identical meshes, swept along a smooth path through its points.
class MeshDrawerFromUI : public Component {
public:
    using Meshes = std::vector<Ref<MeshOperations::ExtrudedMesh>>;

    Ref<UIPathDrawer> uiPathDrawer;
    /// Its profile faces -z, as a `MakeDisc` does.
    Template<MeshOperations::ExtrudedMesh> extrudedMeshTemplate;
    Ref<SceneObject> parent;  ///< Holds the new meshes and their paths; the pad's centre lands on it.
    float scaleFactorX = 1;
    float scaleFactorY = 1;
    int generatedExtrudedMeshCount = 1;

    Event<const PathData&> OnPointsGenerated;  ///< Around the origin, wherever `parent` is.
    Event<const Meshes&> OnMeshesGenerated;    ///< The meshes belong to the listeners.

protected:
    void OnEnable() override;

private:
    void OnEndDrawing(const std::vector<Vec2>& stroke);
    MeshOperations::ExtrudedMesh& CreateNewExtrudedMesh(const std::vector<Vec3>& points);
    PathCreator& CreateNewPathCreator(std::vector<Vec3> points);
    void GenerateMeshAlongPath(const VertexPath& path, MeshOperations::ExtrudedMesh& mesh) const;

    int pathCreatorCount = 0;
};

}  // namespace Brendix::Draw
