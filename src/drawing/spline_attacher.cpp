/*
 * Places a new spline by way of its parent: the parent goes to the spline's grip point, adopts the
 * spline and then takes the reference's pose.
 */
#include "drawing/spline_attacher.h"

namespace Brendix::Draw {

void SplineAttacher::OnEnable() {
    ListenWhileEnabled(splineDrawer->OnSplineGenerated, &SplineAttacher::Attach);
}

Vec3 SplineAttacher::CalcSplineAttachPos(const Spline& spline) const {
    if (CanUseAttachPos()) return spline.EvaluatePosition(splineAttachPos);

    const std::vector<Vec3> points = spline.WorldPoints();
    Bounds bounds;
    for (const Vec3 point : points) bounds.Include(point);
    // Depth comes from the first point, not from the middle of the box.
    return {Vec2(bounds.Center()), points.at(0).z};
}

void SplineAttacher::Attach(Spline& spline) {
    AttachSplineToPivot(*attachParent, *attachPivotRef, spline);
}

void SplineAttacher::AttachSplineToPivot(SceneObject& parent, const SceneObject& pivotRef,
                                         Spline& spline) const {
    // Read before the parent moves, since the reference may be the parent itself or lie beneath
    // it.
    const Vec3 position = pivotRef.Position();
    const Quat rotation = pivotRef.Rotation();
    parent.SetPose(CalcSplineAttachPos(spline), {});
    spline.Object().SetParent(parent);
    parent.SetPose(position, rotation);

    // Done before the event, so that its listeners get a spline rebuilt after the move.
    spline.RebuildImmediate();
    OnAttached.Raise(spline);
}

}  // namespace Brendix::Draw
