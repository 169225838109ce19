#pragma once

#include "drawing/spline_drawer_from_ui.h"

namespace Brendix::Draw {

/// Hangs each new spline of a drawer so that one point of it lands on a reference, turned as that is turned.
class SplineAttacher : public Component {
public:
    Ref<SplineDrawerFromUI> splineDrawer;
    Ref<SceneObject> attachPivotRef;
    Ref<SceneObject> attachParent;    ///< Becomes the spline's parent, and is moved onto the reference.
    bool useCenterForAttach = false;  ///< Hang it by the middle of the box around its points.
    float splineAttachPos = 0;        ///< Otherwise by this percent, from 0 to 1.

    Event<Spline&> OnAttached;

    bool CanUseAttachPos() const { return !useCenterForAttach; }
    /// In the world.
    Vec3 CalcSplineAttachPos(const Spline& spline) const;

protected:
    void OnEnable() override;

private:
    void Attach(Spline& spline);
    void AttachSplineToPivot(SceneObject& parent, const SceneObject& pivotRef, Spline& spline) const;
};

}  // namespace Brendix::Draw
