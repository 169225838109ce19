/*
 * Takes a finished stroke from the pad, converts it to 3D points and announces them, then builds
 * the meshes and announces those together. Each mesh gets its own path object, made from the same
 * points, and its sections are sampled from that path. Listeners for the points are called before
 * the stroke's meshes exist.
 */
#include "drawing/mesh_drawer_from_ui.h"

using MeshOperations::ExtrudedMesh;

namespace Brendix::Draw {

void MeshDrawerFromUI::OnEnable() {
    ListenWhileEnabled(uiPathDrawer->OnDrawEnd, &MeshDrawerFromUI::OnEndDrawing);
}

void MeshDrawerFromUI::OnEndDrawing(const std::vector<Vec2>& stroke) {
    if (stroke.size() < 3) return;
    const PathData path(uiPathDrawer->CalculatePointsIn3D(stroke, scaleFactorX, scaleFactorY));
    OnPointsGenerated.Raise(path);

    Meshes meshes;
    for (int i = 0; i < generatedExtrudedMeshCount; ++i)
        meshes.emplace_back(CreateNewExtrudedMesh(path.Points()));
    OnMeshesGenerated.Raise(meshes);
}

ExtrudedMesh& MeshDrawerFromUI::CreateNewExtrudedMesh(const std::vector<Vec3>& points) {
    ExtrudedMesh& mesh = extrudedMeshTemplate.Instantiate(
        {.parent = parent, .position = parent->Position(), .rotation = Quat()});
    GenerateMeshAlongPath(CreateNewPathCreator(points).Path(), mesh);
    return mesh;
}

PathCreator& MeshDrawerFromUI::CreateNewPathCreator(std::vector<Vec3> points) {
    SceneObject& object = SceneObject::Create(fmt::format("Path Creator Copy {}", pathCreatorCount++));
    object.SetParent(parent);
    // Unturned, unscaled and on the parent's origin, its local space is that of the pad's points.
    object.SetLocalPosition({});

    auto& pathCreator = object.Add<PathCreator>();
    pathCreator.SetBezier(BezierPath(std::move(points), PathSpace::Xy));
    pathCreator.TriggerPathUpdate();
    return pathCreator;
}

void MeshDrawerFromUI::GenerateMeshAlongPath(const VertexPath& path, ExtrudedMesh& mesh) const {
    // Positions are put together in world space, while UpdateExtrusions wants the mesh's own
    // space.
    const Mat4 worldToMesh = mesh.Object().WorldToLocal();
    const float z = parent->Position().z;
    std::vector<Mat4> sections(path.NumPoints());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        // Divides by the count, so the last section stays one step short of the path's end: 4
        // points give times 0, 0.25, 0.5 and 0.75.
        const float time = static_cast<float>(i) / static_cast<float>(sections.size());
        // The parent's depth replaces the path's, which keeps all section positions in one plane.
        const Vec3 position(Vec2(path.PointAtTime(time)), z);
        sections[i] = worldToMesh * ComposeMatrix(position, path.RotationAtTime(time));
    }
    mesh.UpdateExtrusions(std::move(sections));
}

}  // namespace Brendix::Draw
