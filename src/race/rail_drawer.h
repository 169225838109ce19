#pragma once

#include "drawing/mesh_drawer_from_ui.h"
#include "engine/tween/ease.h"

namespace Brendix::Vortano {

/// Mounts the first two meshes of each new drawing as the left and the right rail, in place of the old pair.
/// They pop in at full size, however far the old pair had grown or been shrunk.
class RailDrawer : public Component {
public:
    Ref<Draw::MeshDrawerFromUI> drawer;
    Ref<SceneObject> leftSideParent;  ///< Carries the rail; it is moved onto its reference.
    Ref<SceneObject> rightSideParent;
    Ref<SceneObject> leftSidePivotRef;  ///< The pose at which the rail's first section sits.
    Ref<SceneObject> rightSidePivotRef;
    float animDuration = 0.25f;
    Ease animEase = Ease::OutBounce;
    Event<> OnRailsGenerated;

protected:
    void OnEnable() override;

private:
    using ExtrudedMesh = MeshOperations::ExtrudedMesh;

    void UpdateExtrudedMeshes(const Draw::MeshDrawerFromUI::Meshes& extrudedMeshes);
    void UpdateLeftMesh(ExtrudedMesh& extrudedMesh);
    void UpdateRightMesh(ExtrudedMesh& extrudedMesh);
    void AttachExtrudedToPivot(SceneObject& parent, const SceneObject& pivotRef,
                               ExtrudedMesh& extruded) const;
    void AnimateRail(SceneObject& pivot) const;

    Ref<ExtrudedMesh> extrudedLeft;
    Ref<ExtrudedMesh> extrudedRight;
};

}  // namespace Brendix::Vortano
