#pragma once

#include "engine/scene/component.h"

/// Fades, or shuts off from the pointer, its object and everything below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< Whether the buttons in the group can be clicked.
    bool blocksRays = true;    ///< Whether the pointer meets the group's graphics at all.
};
