/*
 * Builds a spline from each finished stroke of three or more points. OnSplineGenerated comes
 * first, so that listeners can move the spline; its world points are reported next, and the growth
 * from scale 0 starts last.
 */
#include "drawing/spline_drawer_from_ui.h"

#include "drawing/helper_util.h"
#include "engine/tween/tweens.h"

namespace Brendix::Draw {

void SplineDrawerFromUI::OnEnable() {
    ListenWhileEnabled(uiPathDrawer->OnDrawEnd, &SplineDrawerFromUI::OnEndDrawing);
}

void SplineDrawerFromUI::OnEndDrawing(const std::vector<Vec2>& stroke) {
    // This comes before the check on the point count, so even a stroke too short for a spline
    // removes the last one.
    if (removePrevious && lastSpline) DestroySpline(lastSpline->Object());
    if (stroke.size() < 3) return;

    std::vector<Vec3> points = uiPathDrawer->CalculatePointsIn3D(stroke, scaleFactorX, scaleFactorY);
    if (useCustomSpacing) points = HelperUtil::ReorganizePoints(points, spacing);
    lastSpline = CreateNewSpline(std::move(points));
    OnSplineGenerated.Raise(*lastSpline);
    OnPointsGenerated.Raise(PathData(lastSpline->WorldPoints()));
    // Started any earlier, the scale of 0 would collapse the world points reported above.
    if (animate) AnimateCreate(lastSpline->Object());
}

Spline& SplineDrawerFromUI::CreateNewSpline(std::vector<Vec3> points) const {
    Spline& spline = splineTemplate.Instantiate();
    spline.SetLocalPoints(std::move(points));
    spline.RebuildImmediate();
    return spline;
}

void SplineDrawerFromUI::DestroySpline(SceneObject& spline) const {
    if (animate) {
        AnimateDestroy(spline);
    } else {
        spline.Destroy();
    }
}

void SplineDrawerFromUI::AnimateDestroy(SceneObject& spline) const {
    // The object is destroyed only when the tween completes, so it can overlap its successor for
    // animDuration.
    Tweens::Scale(spline, Vec3(0), animDuration).SetEase(animEase).OnComplete(spline, [&spline] {
        spline.Destroy();
    });
}

void SplineDrawerFromUI::AnimateCreate(SceneObject& spline) const {
    spline.SetLocalScale(Vec3(0));
    Tweens::Scale(spline, Vec3(1), animDuration).SetEase(animEase);
}

}  // namespace Brendix::Draw
