#pragma once

#include "framework/game_config_data.h"

namespace Brendix::Solvane {

/// How the rival grows stronger from the first level to the last one of the difficulty curve.
class AIPowerConfigData : public Asset {
public:
    Ref<GameConfigData> gameConfig;
    float startMinRailUpdatePeriod = 5;  ///< Seconds, like the other periods.
    float endMinRailUpdatePeriod = 3;
    float startMaxRailUpdatePeriod = 10;
    float endMaxRailUpdatePeriod = 6;
    float startMotorForce = 35;
    float endMotorForce = 50;

    float GetMinRailUpdatePeriod() const {
        return gameConfig->LerpByLevelRatio(startMinRailUpdatePeriod, endMinRailUpdatePeriod);
    }
    float GetMaxRailUpdatePeriod() const {
        return gameConfig->LerpByLevelRatio(startMaxRailUpdatePeriod, endMaxRailUpdatePeriod);
    }
    float GetMotorForce() const { return gameConfig->LerpByLevelRatio(startMotorForce, endMotorForce); }
};

}  // namespace Brendix::Solvane
