/*
 * A press notes the body's screen depth and its offset from the pointer; until the release, each
 * physics step pulls it along like a damped spring.
 */
#include "props/mouse_draggable.h"

#include "engine/input/input.h"

namespace Ropes {

void MouseDraggable::OnPointerDown(const PointerEvent& event) {
    // Must come first, as `PointUnder` takes its depth from here.
    _screenPoint = _camera->WorldToScreenPoint(Object().Position());
    _offset = Object().Position() - PointUnder(event.position);
    _dragging = true;
}

void MouseDraggable::OnPhysicsStep() {
    if (!_dragging || !_rigidbody) return;
    const Vec3 target = PointUnder(Input::PointerPosition()) + _offset;
    _rigidbody->AddForce((target - _rigidbody->Position()) * moveForce);
    _rigidbody->SetVelocity(_rigidbody->Velocity() * moveVelocityCoef);
}

}  // namespace Ropes
