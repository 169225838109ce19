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
    return {Vec2(bounds.Center()), points.at(0).z};
}

void SplineAttacher::Attach(Spline& spline) {
    const Vec3 position = attachPivotRef->Position();
    const Quat rotation = attachPivotRef->Rotation();
    attachParent->SetPose(CalcSplineAttachPos(spline), {});
    spline.Object().SetParent(attachParent);
    attachParent->SetPose(position, rotation);

    spline.RebuildImmediate();
    OnAttached.Raise(spline);
}

}  // namespace Brendix::Draw
