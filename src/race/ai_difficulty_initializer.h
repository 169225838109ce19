#pragma once

#include "race/ai_power_setup.h"

/// Gives a new rival the power of the current level.
class AIDifficultyInitializer : public Component {
public:
    Ref<Brendix::Solvane::AIPowerSetup> aiPowerSetup;
    Ref<Brendix::Solvane::AIPowerConfigData> powerConfig;

protected:
    void OnCreate() override { aiPowerSetup->Setup(*powerConfig); }
};
