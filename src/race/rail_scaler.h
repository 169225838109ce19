#pragma once

#include "engine/scene/scene_object.h"

/// Shrinks the rail below it within the plane of its drawing, which is this object's x and y.
class RailScaler : public Component {
public:
    /// Shrinks to nothing once `amount` is all that is left.
    void ScaleDown(float amount);
    /// Restores this object and its direct children.
    void ResetScale();

    /// Restores the scaler at or above `pivot`, if there is one.
    static void ResetAbove(const SceneObject& pivot);
};
