#include "autoplay/endurance.h"
#include "support/pictures.h"

namespace {

class MonkeyTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, BreaksNothing) {
    const MonkeyTally tally = LetMonkeyPlay(*engine, GetParam(), 8000);
    EXPECT_GT(tally.levelsLoaded, 1);
    EXPECT_GT(tally.drawings, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1, 42, 77));

using WearTest = PictureTest;

TEST_F(WearTest, LevelsAndDrawingsLeaveNothingBehind) {
    constexpr int kLevels = 8;
    const Wear wear = LoadAndDraw(*engine, kLevels, 4);
    EXPECT_EQ(wear.after.objects, wear.before.objects);
    EXPECT_EQ(wear.after.bodies, wear.before.bodies);
    EXPECT_EQ(wear.after.tweens, wear.before.tweens);
    EXPECT_EQ(wear.after.loadHandles, wear.before.loadHandles);
    // A shader is made when a track first shows its lava or water; a leak would be one or more a level.
    EXPECT_LT(wear.after.glObjects, wear.before.glObjects + kLevels / 2);
}

}  // namespace
