/*
 * Casts a ray under the held pointer and adds the hit to the path as a node if it lies far enough
 * from the last one. The first three nodes are gathered before they replace the old path; later
 * ones extend it. The drawing flag pairs the begin and end events.
 */
#include "drawing/path_creator_ray_drawer.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace {

/// The path object keeps the path that it had until this many nodes have been gathered.
constexpr std::size_t kFirstNodes = 3;

}  // namespace

void PathCreatorRayDrawer::OnFirstFrame() {
    cam = Camera::Main();
}

void PathCreatorRayDrawer::OnFrame() {
    const float length = pathCreator->Path().Length();
    // This branch can run on many frames, but the drawing flag lets only the first call raise the
    // event.
    if (length >= maxLength) {
        EndDrawing();
        return;
    }
    // After a release on a shorter path drawing stays true, so the next press goes on without a
    // second onDrawBegin.
    if (Input::PrimaryReleased() && length >= minLength) EndDrawing();
    if (Input::PrimaryHeld()) DrawUnderPointer();
}

void PathCreatorRayDrawer::DrawUnderPointer() {
    const Ray ray = cam->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Physics::kUnlimited, drawFieldMask);
    if (!hit) return;

    if (!std::exchange(drawing, true)) onDrawBegin.Raise();
    const Vec3 point = pathCreator->Object().ToLocal(hit->point);
    if (!lastNodePos || Distance(*lastNodePos, point) >= spacing) AddNode(point);
    onDrawing.Raise();
}

void PathCreatorRayDrawer::AddNode(Vec3 localPoint) {
    if (isPathCreated) {
        pathCreator->AddSegmentToEnd(localPoint);
    } else {
        tempInitPath.push_back(localPoint);
        isPathCreated = tempInitPath.size() == kFirstNodes;
        if (isPathCreated)
            pathCreator->SetBezier(pathCreator->Bezier().Through(std::exchange(tempInitPath, {})));
    }
    lastNodePos = localPoint;
    pathCreator->TriggerPathUpdate();
}

void PathCreatorRayDrawer::EndDrawing() {
    if (std::exchange(drawing, false)) onDrawEnd.Raise();
}
