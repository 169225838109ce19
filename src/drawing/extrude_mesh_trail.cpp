/*
 * Small moves add up until they reach the threshold and set a new heading, towards which the
 * object eases on each frame.
 */
#include "drawing/extrude_mesh_trail.h"

void ExtrudeMeshTrail::OnCreate() {
    lastPosition = Position();
    targetRotation = Rotation();
}

void ExtrudeMeshTrail::OnFrame() {
    const Vec3 move = Position() - lastPosition;
    if (Length(move) >= spacingThreshold) {
        targetRotation = LookRotation(move);
        lastPosition = Position();
    }
    SetRotation(Lerp(Rotation(), targetRotation, Time::Delta() * rotationSpeed));
}
