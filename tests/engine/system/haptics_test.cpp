/*
 * Counts motor pulses while game time stands still: a whole pattern gives three, one cut off at
 * once adds two together with its successor.
 */
#include "engine/system/haptics.h"
#include "support/engine_test.h"

namespace {

using HapticsTest = EngineTest;

TEST_F(HapticsTest, APatternPlaysPulseByPulseInRealTimeUntilAnotherCutsIn) {
    int pulses = 0;
    Haptics::SetMotor([&](float, float) { ++pulses; });
    Time::SetScale(0);

    Haptics::Play(HapticType::Failure);
    Step();
    EXPECT_EQ(pulses, 1);
    Run(1);
    EXPECT_EQ(pulses, 3);

    Haptics::Play(HapticType::Failure);
    Haptics::Vibrate();
    Run(1);
    EXPECT_EQ(pulses, 5);
}

}  // namespace
