#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"

/// What the primary pointer and a joystick did in this frame.
class PlayerInputData : public Asset {
public:
    float Horizontal = 0;  ///< From -1 to 1, like `Vertical`.
    float Vertical = 0;
    bool Holding = false;
    bool Released = false;
    bool Tapped = false;
    Event<> OnTapped;  ///< Raised, like `OnReleased`, while the fields still describe the frame before.
    Event<> OnReleased;
};
