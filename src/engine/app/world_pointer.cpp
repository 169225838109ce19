/*
 * Turns queued pointer events into calls on listeners in the scene: a press casts a ray to choose
 * an object, which then hears that pointer's drags and its release.
 */
#include "engine/app/world_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace {

bool Tell(SceneObject& object, void (PointerListener::*notification)(const PointerEvent&),
          const PointerEvent& event) {
    return object.Notify<PointerListener>(
        [&](PointerListener& listener, Component&) { (listener.*notification)(event); });
}

}  // namespace

void WorldPointer::HandleInput() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.phase == PointerPhase::Press) {
            // A press that the canvas took records no object, so the drags that follow find none
            // here.
            if (!event.takenByCanvas) Press(event);
            continue;
        }
        // Copied out of the map, so that the object can still be told of the release after its
        // entry is erased.
        const Ref<SceneObject> pressed = pressedByPointer[event.pointerId];
        const bool released = event.phase == PointerPhase::Release;
        if (released) pressedByPointer.erase(event.pointerId);
        if (pressed)
            Tell(*pressed, released ? &PointerListener::OnPointerUp : &PointerListener::OnDrag, event);
    }
}

void WorldPointer::Press(const PointerEvent& event) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(event.position);
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction)) return;
    const auto hit = Physics::Raycast(ray, camera->farClip, camera->cullingMask);
    if (!hit) return;

    // The body's object is asked only when the collider's own does not take the press.
    for (const Ref<SceneObject> object : {&hit->collider->Object(), &hit->collider->BodyObject()}) {
        if (!Tell(*object, &PointerListener::OnPointerDown, event)) continue;
        pressedByPointer[event.pointerId] = object;
        return;
    }
}
