#pragma once

#include "engine/input/pointer.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

namespace Ropes {

/// Lets the pointer pull the body on its object about, at the depth at which it was pressed.
class MouseDraggable : public Component, public PointerListener {
public:
    float moveForce = 50;           ///< For each unit between the body and where the pointer wants it.
    float moveVelocityCoef = 0.8f;  ///< What is left of its velocity after each step of a drag.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { _dragging = false; }

protected:
    void OnCreate() override { _rigidbody = Object().Get<RigidBody>(); }
    void OnFirstFrame() override { _camera = Camera::Main(); }
    void OnPhysicsStep() override;

private:
    Vec3 PointUnder(Vec2 pointer) const { return _camera->ScreenToWorldPoint({pointer, _screenPoint.z}); }

    Ref<RigidBody> _rigidbody;
    Ref<Camera> _camera;
    Vec3 _screenPoint;
    Vec3 _offset;
    bool _dragging = false;
};

}  // namespace Ropes
