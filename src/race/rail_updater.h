#pragma once

#include "race/rail.h"

/// Hangs a prebuilt rail on a vehicle.
class RailUpdater : public Component {
public:
    Ref<SceneObject> pivotRef;  ///< The pose at which the rail sits.
    Ref<SceneObject> parent;    ///< What the rail hangs on; it is moved onto `pivotRef`.

    /// The rail comes at full size, however far the last one was shrunk.
    void AttachRail(Rail& railRef);
};
