/*
 * Pins the two ways a level number becomes a difficulty ratio: the config's, which climbs once and
 * stays at 1, and the cycling one, which drops after the last level and climbs again.
 */
#include <climits>
#include <cmath>

#include "framework/game_config_data.h"
#include "framework/level_difficulty_utils.h"
#include "support/engine_test.h"

namespace {

using namespace BrendixCore::Managers::Utils::LevelDifficultyUtils;
using DifficultyTest = EngineTest;

TEST_F(DifficultyTest, TheGamesCurveRisesToItsLastLevelAndStays) {
    auto& config = CreateAsset<Brendix::Solvane::GameConfigData>();
    config.levelSystem = CreateAsset<BrendixCore::LevelSystem>();
    // The ratio is (level - 1) / 199 held between 0 and 1, so level 100 gives 99 / 199 and the
    // value falls from 10 towards 4.
    for (const auto& [level, ratio] :
         {std::pair{-3, 0.0f}, {1, 0.0f}, {100, 99.0f / 199}, {200, 1.0f}, {INT_MAX, 1.0f}}) {
        config.levelSystem->SetCurrentLevelNumber(level);
        EXPECT_FLOAT_EQ(config.LerpByLevelRatio(10, 4), 10 - 6 * ratio) << level;
    }
    // With one level the span is 1 - 1 = 0, and the ratio has to be 0 instead of the result of a
    // division by zero.
    config.maxLevelNumber = 1;
    EXPECT_EQ(config.LevelRatio(), 0);
}

TEST_F(DifficultyTest, TheCyclingRatioFallsBackPastTheLastLevel) {
    for (const auto& [level, ratio] :
         {std::pair{0, 0.0f}, {50, 0.5f}, {100, 1.0f}, {101, 0.8367f}, {150, 0.5f}, {200, 0.6667f}}) {
        EXPECT_NEAR(CalculateLevelDifficultyRatio(level, 100, 0.5f), ratio, 1e-4f) << level;
    }
    EXPECT_FLOAT_EQ(CalculateLevelDifficultyRatio(50, 100, Ease::OutQuad, 0), 0.75f);
    // OutBack overshoots to about 1.05 at 0.8, so the eased ratio is cut to 1.
    EXPECT_EQ(CalculateLevelDifficultyRatio(80, 100, Ease::OutBack, 0), 1);
    // The ratio is not cut here: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_EQ(ScaleStartEndValueByRatio({2, 4}, 1.5f), 5);
    EXPECT_THROW(CalculateLevelDifficultyRatio(1, 0, 0.5f), Error);
}

TEST_F(DifficultyTest, AnyRestartingRatioStaysWithinZeroAndOne) {
    for (const float restart : {-1.0f, -2.5f, 0.0f, 3.0f}) {
        for (const int level : {101, 150, 250, 1001}) {
            const float ratio = CalculateLevelDifficultyRatio(level, 100, restart);
            EXPECT_TRUE(ratio >= 0 && ratio <= 1) << restart << " at " << level << ": " << ratio;
        }
    }
    // NaN fails every comparison, so a plain range check could let it through; it has to be
    // refused.
    EXPECT_THROW(CalculateLevelDifficultyRatio(150, 100, NAN), Error);
}

}  // namespace
