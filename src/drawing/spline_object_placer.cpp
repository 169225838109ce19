/*
 * Spawns a pooled object at each step of spacing along the spline.
 */
#include "drawing/spline_object_placer.h"

#include "drawing/helper_util.h"

void SplineObjectPlacer::Build() {
    if (!pool) return;
    const float length = spline->CalculateLength();
    const int count = Brendix::Draw::HelperUtil::CountSteps(length, spacing);
    for (int i = 0; i < count; ++i) {
        // With spacing 0.1 and length 2, object 5 goes to 0.5 / 2 = 0.25 of the spline.
        pool->Spawn(Object()).SetPosition(spline->EvaluatePosition(spacing * static_cast<float>(i) / length));
    }
}
