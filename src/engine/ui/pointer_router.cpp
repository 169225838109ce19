/*
 * Finds what each pointer event hits by searching the canvases, and the objects in them, in the
 * reverse of drawing order, then climbs to the nearest object with a running listener. A Gesture
 * for each pointer id remembers the press and hover targets between events. The press decides
 * whether the canvas owns the gesture, and its target keeps getting the drags and the release
 * wherever the pointer goes.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace {

/// Whether `graphic`, as it is seen on the flat screen, covers the point.
bool Covers(const Graphic& graphic, Vec2 screenPoint) {
    const Mat4& placement = graphic.Object().LocalToWorld();
    const glm::mat2 axes(placement);
    // An object scaled to nothing or seen edge-on covers no area, and its axes could not be
    // inverted.
    if (std::abs(glm::determinant(axes)) < 1e-9f) return false;
    return graphic.Rectangle().LocalRect().Contains(glm::inverse(axes) * (screenPoint - Vec2(placement[3])));
}

// Raw pointers, as nothing runs during the search: it is made once for each pointer event on every
// object of the canvas, and references cost their check at every step.
SceneObject* TopmostAt(SceneObject& object, Vec2 screenPoint) {
    if (!object.IsActive()) return nullptr;
    // This cuts off the whole subtree, whereas a graphic that does not block rays only gives way
    // to whatever lies behind it.
    if (const Ref<CanvasGroup> group = object.Find<CanvasGroup>(); group && !group->blocksRays)
        return nullptr;

    // Children are drawn over their parent and later ones over earlier, so the last child is asked
    // first and the object itself after all of them.
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        if (SceneObject* const hit = TopmostAt(object.Child(i), screenPoint)) return hit;
    }
    const Ref<Graphic> graphic = object.Find<Graphic>();
    const bool hit = graphic && graphic->Enabled() && graphic->blocksRays && Covers(*graphic, screenPoint);
    return hit ? &object : nullptr;
}

Ref<SceneObject> NearestListener(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        bool listens = false;
        object->Notify<PointerListener>(
            [&](PointerListener&, const Component& component) { listens |= component.IsRunning(); });
        if (listens) break;
    }
    return object;
}

void Send(Ref<SceneObject> object, void (PointerListener::*notification)(const PointerEvent&),
          const PointerEvent& event) {
    if (!object) return;
    object->Notify<PointerListener>([&](PointerListener& listener, const Component& component) {
        if (component.IsRunning()) (listener.*notification)(event);
    });
}

}  // namespace

Ref<SceneObject> PointerRouter::ObjectAt(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* const hit = TopmostAt((*canvas)->Object(), screenPoint)) return hit;
    }
    return nullptr;
}

void PointerRouter::RouteFrame() {
    const std::span<const PointerEvent> events = Input::PointerEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent& event = events[i];
        const Ref<SceneObject> hit = ObjectAt(event.position);

        Gesture& gesture = gestures[event.pointerId];
        // Set on the press alone: a drag that began off the canvas stays untaken even when it
        // crosses a button.
        if (event.phase == PointerPhase::Press) gesture.takenByCanvas = static_cast<bool>(hit);
        if (gesture.takenByCanvas) Input::MarkTakenByCanvas(i);
        Route(event, NearestListener(hit), gesture);
        if (event.phase == PointerPhase::Release) gestures.erase(event.pointerId);
    }
}

void PointerRouter::Route(const PointerEvent& event, Ref<SceneObject> listener, Gesture& gesture) {
    // Comes before the press, so a touch with no earlier move enters its listener before it goes
    // down. On release the last exit follows OnPointerUp.
    Hover(event, listener, gesture);
    switch (event.phase) {
        case PointerPhase::Press:
            gesture.pressed = listener;
            Send(gesture.pressed, &PointerListener::OnPointerDown, event);
            break;
        case PointerPhase::Move: Send(gesture.pressed, &PointerListener::OnDrag, event); break;
        case PointerPhase::Release:
            Send(gesture.pressed, &PointerListener::OnPointerUp, event);
            Hover(event, nullptr, gesture);
            break;
    }
}

void PointerRouter::Hover(const PointerEvent& event, Ref<SceneObject> listener, Gesture& gesture) {
    if (listener == gesture.hovered) return;
    // The new target is stored before either notification goes out.
    Send(std::exchange(gesture.hovered, listener), &PointerListener::OnPointerExit, event);
    Send(listener, &PointerListener::OnPointerEnter, event);
}
