/*
 * Follows one pointer at a time: the first to press holds the stick until it is released or the
 * stick is disabled, and others are ignored meanwhile. Deflect stores the lean and moves the
 * handle together, so the two agree.
 */
#include "engine/ui/joystick.h"

namespace {

/// One axis of the nearest of the eight compass directions.
float Snapped(float axis, Vec2 deflection) {
    // The sine is about 0.383, so (0.9, 0.3) snaps to (1, 0), as 0.3 is below 0.949 * 0.383 =
    // 0.363. The strict comparison gives 0 at rest.
    const bool leansThisWay = std::abs(axis) > Length(deflection) * std::sin(Radians(22.5f));
    return leansThisWay ? std::copysign(1.0f, axis) : 0;
}

}  // namespace

float Joystick::Horizontal() const {
    return snapX ? Snapped(deflection.x, deflection) : deflection.x;
}

float Joystick::Vertical() const {
    return snapY ? Snapped(deflection.y, deflection) : deflection.y;
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!pointerId) pointerId = event.pointerId;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (pointerId != event.pointerId) return;
    const Rect reach = Object().Get<UiRect>().ScreenRect();
    const Vec2 lean = (event.position - reach.Center()) / glm::max(reach.size / 2.0f, Vec2(1));
    Deflect(Length(lean) > deadZone ? ClampLength(lean, 1) : Vec2(0));
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (pointerId == event.pointerId) LetGo();
}

void Joystick::LetGo() {
    pointerId.reset();
    Deflect({});
}

void Joystick::Deflect(Vec2 value) {
    deflection = value;
    if (handle) handle->SetAnchoredPosition(value * Object().Get<UiRect>().Size() / 2.0f);
}
