#pragma once

#include <map>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

/// Hands pointer events to the listeners on the canvas: to those of the topmost graphic under the pointer,
/// or else of its nearest ancestor that has any.
class PointerRouter {
public:
    /// The object of the topmost graphic that stops a pointer at `screenPoint`.
    static Ref<SceneObject> ObjectAt(Vec2 screenPoint);

    void RouteFrame();

private:
    struct Gesture {
        Ref<SceneObject> pressed;
        Ref<SceneObject> hovered;
        bool takenByCanvas = false;
    };

    static void Route(const PointerEvent& event, Ref<SceneObject> listener, Gesture& gesture);
    static void Hover(const PointerEvent& event, Ref<SceneObject> listener, Gesture& gesture);

    std::map<int, Gesture> gestures;
};
