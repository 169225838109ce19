#pragma once

#include "engine/core/math.h"
#include "framework/level_system.h"

namespace Brendix::Solvane {

/// The game's difficulty curve.
class GameConfigData : public Asset {
public:
    Ref<BrendixCore::LevelSystem> levelSystem;
    int maxLevelNumber = 200;

    /// Grows evenly from 0 at level 1 to 1 at `maxLevelNumber`, and stays there.
    float LevelRatio() const {
        return InverseLerp(1, static_cast<float>(maxLevelNumber),
                           static_cast<float>(levelSystem->CurrentLevelNumber()));
    }

    float LerpByLevelRatio(float start, float end) const { return Lerp(start, end, LevelRatio()); }
    Vec3 LerpByLevelRatio(Vec3 start, Vec3 end) const { return Lerp(start, end, LevelRatio()); }
};

}  // namespace Brendix::Solvane
