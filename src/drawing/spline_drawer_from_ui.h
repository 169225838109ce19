#pragma once

#include <vector>

#include "drawing/path_data.h"
#include "drawing/ui_path_drawer.h"
#include "engine/curves/spline.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace Brendix::Draw {

/// Turns each finished stroke into a spline object, lets its listeners place it, and reports where it lies.
class SplineDrawerFromUI : public Component {
public:
    Ref<UIPathDrawer> uiPathDrawer;
    Template<Spline> splineTemplate;
    float scaleFactorX = 1;
    float scaleFactorY = 1;
    bool useCustomSpacing = false;  ///< Fill long gaps of the stroke with points, `spacing` apart.
    float spacing = 0.1f;           ///< World units.
    bool removePrevious = true;
    bool animate = false;        ///< Grow new splines and shrink removed ones.
    float animDuration = 0.25f;  ///< Seconds.
    Ease animEase = Ease::Linear;

    Event<Spline&> OnSplineGenerated;
    Event<const PathData&> OnPointsGenerated;  ///< In the world, after the spline has been placed.

    /// A new root object from the template, with `points` in its local space.
    Spline& CreateNewSpline(std::vector<Vec3> points) const;

protected:
    void OnEnable() override;

private:
    void OnEndDrawing(const std::vector<Vec2>& stroke);
    void DestroySpline(SceneObject& spline) const;
    void AnimateDestroy(SceneObject& spline) const;
    void AnimateCreate(SceneObject& spline) const;

    Ref<Spline> lastSpline;
};

}  // namespace Brendix::Draw
