#pragma once

#include <map>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

/// Takes the presses that the canvas has left to the collider under them, as the main camera sees it. The
/// collider's object, or else its body's, hears the press, the drags and the release.
class WorldPointer {
public:
    void HandleInput();

private:
    void Press(const PointerEvent& event);

    std::map<int, Ref<SceneObject>> pressedByPointer;
};
