#pragma once

#include "engine/scene/scene_object.h"

/// Turns its object smoothly the way it moves, so that the sections of its trail follow the course.
class ExtrudeMeshTrail : public Component {
public:
    float rotationSpeed = 7.5f;     ///< Share of the remaining turn made per second.
    float spacingThreshold = 0.1f;  ///< Least move that sets a new direction, in world units.

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetRotation(Quat rotation) { Object().SetRotation(rotation); }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    Vec3 lastPosition;
    Quat targetRotation;
};
