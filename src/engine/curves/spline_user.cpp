/*
 * Two routes lead to a rebuild: the spline's own signal while enabled, and a late-frame check
 * against the revision last built, which an unset value always fails.
 */
#include "engine/curves/spline_user.h"

void SplineUser::OnEnable() {
    if (!spline) spline = Object().FindInParents<Spline>();
    ListenWhileEnabled(spline->OnRebuilt, &SplineUser::Rebuild);
}

void SplineUser::OnLateFrame() {
    if (spline && builtRevision != spline->Revision()) Rebuild();
}

void SplineUser::Rebuild() {
    builtRevision = spline->Revision();
    Build();
}

void SplineUser::SetClip(double& end, double percent) {
    percent = std::clamp(percent, 0.0, 1.0);
    if (percent != end) builtRevision.reset();
    end = percent;
}
