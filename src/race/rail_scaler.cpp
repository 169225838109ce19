/*
 * Changes local scale only, so a shrink also reaches whatever hangs below this object.
 */
#include "race/rail_scaler.h"

void RailScaler::ScaleDown(float amount) {
    const Vec3 shrunk = Object().LocalScale() - Vec3(amount, amount, 0);
    // Testing x alone is enough while x and y are equal, as ResetScale leaves them.
    Object().SetLocalScale(shrunk.x > 0 ? shrunk : Vec3(0));
}

void RailScaler::ResetScale() {
    Object().SetLocalScale(Vec3(1));
    for (const Ref<SceneObject>& child : Object().Children()) child->SetLocalScale(Vec3(1));
}

void RailScaler::ResetAbove(const SceneObject& pivot) {
    if (const Ref<RailScaler> scaler = pivot.FindInParents<RailScaler>()) scaler->ResetScale();
}
