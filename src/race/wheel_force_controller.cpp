#include "race/wheel_force_controller.h"

#include "engine/core/time.h"

void WheelForceController::OnCollidedWithGround(const Collision& /*collision*/) {
    if (Time::Now() - lastContactTime < forcePeriod) return;
    lastContactTime = Time::Now();
    const float kick = forwardForceSpeed * railFrictionRecognizer->FrictionPercent();
    wheelBody->AddForce(kForward * kick, ForceMode::VelocityChange);
}
