#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

// These queue real input, which the game sees in the next frame that the test steps.

/// Presses and releases at a screen point.
void Click(Vec2 screenPoint);
/// Clicks the middle of the object's rectangle, and so whatever lies on top there.
void Click(const SceneObject& object);
void Click(const Component& component);

/// Presses at the first of the screen points and moves through the others, without letting go.
void Drag(const std::vector<Vec2>& screenPoints);
/// The same, and lets go at the last one.
void DrawStroke(const std::vector<Vec2>& screenPoints);
