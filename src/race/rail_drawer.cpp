#include "race/rail_drawer.h"

#include "engine/tween/tweens.h"
#include "race/rail_scaler.h"

namespace Brendix::Vortano {

void RailDrawer::OnEnable() {
    ListenWhileEnabled(drawer->OnMeshesGenerated, &RailDrawer::UpdateExtrudedMeshes);
}

void RailDrawer::UpdateExtrudedMeshes(const Draw::MeshDrawerFromUI::Meshes& extrudedMeshes) {
    Require(extrudedMeshes.size() >= 2, "mesh {} is out of range: a drawing needs one for each rail",
            extrudedMeshes.size());
    RailScaler::ResetAbove(*leftSideParent);
    RailScaler::ResetAbove(*rightSideParent);
    UpdateLeftMesh(*extrudedMeshes[0]);
    UpdateRightMesh(*extrudedMeshes[1]);
    OnRailsGenerated.Raise();
}

void RailDrawer::UpdateLeftMesh(ExtrudedMesh& extrudedMesh) {
    if (extrudedLeft) extrudedLeft->Object().Destroy();
    extrudedLeft = extrudedMesh;
    AttachExtrudedToPivot(*leftSideParent, *leftSidePivotRef, extrudedMesh);
}

void RailDrawer::UpdateRightMesh(ExtrudedMesh& extrudedMesh) {
    if (extrudedRight) extrudedRight->Object().Destroy();
    extrudedRight = extrudedMesh;
    AttachExtrudedToPivot(*rightSideParent, *rightSidePivotRef, extrudedMesh);
}

// The mesh's pose in the world, taken from its first section, becomes its pose on the pivot. Working in the
// pivot's own space keeps whatever scale the pivot has at this moment out of the result.
void RailDrawer::AttachExtrudedToPivot(SceneObject& parent, const SceneObject& pivotRef,
                                       ExtrudedMesh& extruded) const {
    SceneObject& mesh = extruded.Object();
    const Vec3 firstSection = extruded.Extrusions().at(0).Position();
    mesh.SetParent(nullptr);
    mesh.SetPosition(mesh.Position() - firstSection);
    mesh.SetParent(parent, Keep::LocalPose);
    parent.SetPose(pivotRef.Position(), pivotRef.Rotation());
    AnimateRail(parent);
}

void RailDrawer::AnimateRail(SceneObject& pivot) const {
    Tweens::KillAll(pivot);
    pivot.SetLocalScale(Vec3(0));
    Tweens::Scale(pivot, Vec3(1), animDuration).SetEase(animEase);
}

}  // namespace Brendix::Vortano
