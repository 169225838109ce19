/*
 * Brings one vertex of a path and a pivot together at the first frame and after each update,
 * provided the path has more than one vertex.
 */
#include "drawing/path_creator_pivot_attacher.h"

#include "drawing/stroke_path.h"

void PathCreatorPivotAttacher::OnEnable() {
    ListenWhileEnabled(pathCreator->OnPathUpdated, &PathCreatorPivotAttacher::AttachParentPivot);
}

void PathCreatorPivotAttacher::OnFirstFrame() {
    AttachParentPivot();
}

void PathCreatorPivotAttacher::AttachParentPivot() {
    if (!IsPathAvailable()) return;
    const VertexPath& path = pathCreator->Path();
    const auto index = static_cast<std::size_t>(attachNodeIndex);
    Require(index < path.NumPoints(), "the path has {} vertices, so no vertex {}", path.NumPoints(),
            attachNodeIndex);

    const Vec3 vertex = path.Point(index);
    SceneObject& pivot = *parentPivot;
    // The path leaves its parent first, so that moving the pivot doesn't carry it along. The shift
    // below is then zero.
    if (attachType == AttachType::PivotToPath) {
        pathCreator->Object().SetParent(nullptr);
        pivot.SetPosition(vertex);
    }
    Brendix::Draw::HangOnPivot(pathCreator->Object(), vertex, pivot);
}
