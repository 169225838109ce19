#pragma once

#include "engine/scene/scene_object.h"

/// Spins a UI element about its own z axis.
class Rotate2D : public Component {
public:
    float speed = 3;  ///< Degrees per frame, not per second.

private:
    void OnFrame() override {
        Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(speed, kForward));
    }
};
