#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace BrendixCore::Managers::Utils::LevelDifficultyUtils {

/// Rises from 0 to 1 over the levels. Past the last it climbs from `totalLevelRatioAfterFinished` towards 1,
/// again and again. Throws unless there is at least one level and the restarting ratio is finite.
float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels,
                                    float totalLevelRatioAfterFinished);

/// The same ratio, reshaped, and still within 0..1.
float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels,
                                    const std::function<float(float)>& curve,
                                    float totalLevelRatioAfterFinished);
float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels, Ease easing,
                                    float totalLevelRatioAfterFinished);

/// A ratio outside 0..1 goes beyond the ends.
float ScaleStartEndValueByRatio(float start, float end, float ratio);
float ScaleStartEndValueByRatio(Vec2 startEnd, float ratio);

}  // namespace BrendixCore::Managers::Utils::LevelDifficultyUtils
