/*
 * Makes clicks out of pointer events, following one pointer at a time from press to release. A
 * click needs that pointer to be inside when it is released; it may leave and return meanwhile.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

// One group switched off, on this object or any ancestor, is enough to disable the button.
bool Button::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Find<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnPointerEnter(const PointerEvent& event) {
    if (pointerId == event.pointerId) pointerInside = true;
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (pointerId || !IsInteractable()) return;
    pointerId = event.pointerId;
    pointerInside = true;
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (pointerId != event.pointerId) return;
    pointerId.reset();
    // Asked again because the button may have been disabled during the press.
    if (pointerInside && IsInteractable()) OnClick.Raise();
}

void Button::OnPointerExit(const PointerEvent& event) {
    if (pointerId == event.pointerId) pointerInside = false;
}
