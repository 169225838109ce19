#pragma once

#include "engine/physics/joint.h"
#include "race/ai_power_config_data.h"
#include "race/ai_rails_controller.h"

namespace Brendix::Solvane {

/// Sets how often the rival switches its rails and how strong its motor is.
class AIPowerSetup : public Component {
public:
    Ref<AIRailsController> aiRailsController;
    Ref<HingeJoint> wheelHinge;

    void Setup(const AIPowerConfigData& aiPowerConfig) {
        aiRailsController->minUpdatePeriod = aiPowerConfig.GetMinRailUpdatePeriod();
        aiRailsController->maxUpdatePeriod = aiPowerConfig.GetMaxRailUpdatePeriod();
        wheelHinge->motor.force = aiPowerConfig.GetMotorForce();
    }
};

}  // namespace Brendix::Solvane
