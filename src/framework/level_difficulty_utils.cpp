/*
 * Turns a level number into a difficulty from 0 to 1. The first overload does the arithmetic; the
 * easing overload wraps its ease as a curve and calls the curve overload, which reshapes the first
 * one's result.
 */
#include "framework/level_difficulty_utils.h"

#include <cmath>

#include "engine/core/error.h"

namespace BrendixCore::Managers::Utils::LevelDifficultyUtils {

float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels,
                                    float totalLevelRatioAfterFinished) {
    // The total is a divisor below, so zero must be stopped here.
    Require(totalNumberOfLevels > 0, "a difficulty needs at least one level, not {}", totalNumberOfLevels);
    Require(std::isfinite(totalLevelRatioAfterFinished), "a difficulty cannot start again from {}",
            totalLevelRatioAfterFinished);
    const auto level = static_cast<float>(currentLevelNumber);
    const auto total = static_cast<float>(totalNumberOfLevels);
    // Level 5 of 10 gives 0.5 and level 10 gives 1. A level of zero or less is clamped to 0.
    if (level <= total) return Clamp01(level / total);

    // With a ratio of -1 the cycle has no length: every level past the last is where it starts again.
    const float cycle = total + total * totalLevelRatioAfterFinished;
    if (cycle == 0) return Clamp01(totalLevelRatioAfterFinished);
    // With 10 levels and a restarting ratio of 0.5 the cycle is 15 levels long. Level 15 has
    // remainder 0 and gives 0.5; level 18 has remainder 3, so 0.5 + 0.5 * 0.2 = 0.6.
    return Clamp01(
        ScaleStartEndValueByRatio(totalLevelRatioAfterFinished, 1, std::fmod(level, cycle) / cycle));
}

float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels,
                                    const std::function<float(float)>& curve,
                                    float totalLevelRatioAfterFinished) {
    // Clamped again because a curve may overshoot 0..1 even when its input does not.
    return Clamp01(curve(CalculateLevelDifficultyRatio(currentLevelNumber, totalNumberOfLevels,
                                                       totalLevelRatioAfterFinished)));
}

float CalculateLevelDifficultyRatio(int currentLevelNumber, int totalNumberOfLevels, Ease easing,
                                    float totalLevelRatioAfterFinished) {
    const auto curve = [easing](float ratio) { return Evaluate(easing, ratio); };
    return CalculateLevelDifficultyRatio(currentLevelNumber, totalNumberOfLevels, curve,
                                         totalLevelRatioAfterFinished);
}

float ScaleStartEndValueByRatio(float start, float end, float ratio) {
    // From 2 to 6, a ratio of 1.5 gives 8.
    return start + (end - start) * ratio;
}

float ScaleStartEndValueByRatio(Vec2 startEnd, float ratio) {
    return ScaleStartEndValueByRatio(startEnd.x, startEnd.y, ratio);
}

}  // namespace BrendixCore::Managers::Utils::LevelDifficultyUtils
