/*
 * Scales each kick by the rail friction of the moment; a contact inside the cooldown is dropped,
 * not saved up.
 */
#include "race/wheel_force_controller.h"

void WheelForceController::OnCollidedWithGround(const Collision& /*collision*/) {
    if (!lastContactTime.TryRestart(forcePeriod)) return;
    const float kick = forwardForceSpeed * railFrictionRecognizer->FrictionPercent();
    wheelBody->AddForce(kForward * kick, ForceMode::VelocityChange);
}
