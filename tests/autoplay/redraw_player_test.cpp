#include "autoplay/race_runner.h"
#include "autoplay/redraw_player.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "support/engine_test.h"

namespace {

const Stroke kRing = StrokeOf(Shape::Ring);
const Stroke kLine = StrokeOf(Shape::Stick);

/// Races a test track with a player who draws a wrong stroke and, once stuck, another.
class RedrawPlayerTest : public EngineTest {
protected:
    RedrawPlayer::Record Race(std::string_view track, const Stroke& wrong, const Stroke& fitting,
                              double seconds = 60) {
        Relaunch();
        StartGame();
        StartAtLevel(1, static_cast<int>(&PlatformDesignNamed(track) - PlatformDesigns().data()) + 1);
        RaceRunner runner([this] { Step(); });
        runner.WaitForTrack();
        RedrawPlayer player(wrong, fitting);
        report = runner.Race(player, seconds);
        return player.Seen();
    }

    static float PlayerZ() { return Assets().playerPosition.Value().z; }

    RaceReport report;
};

struct HoldingCase {
    const char* track;
    const Stroke& wrong;
    const char* piece;
    float bottom;  ///< Over the ground where the vehicle was held.
    float top;
};

// What holds a vehicle is the piece in front of it, whatever the template: the face of a wall, the far side
// of a pit, the roof of a tunnel.
TEST_F(RedrawPlayerTest, FindsWhatHoldsTheVehicleWhenItIsStuck) {
    const HoldingCase cases[] = {
        {"wall", kRing, "Face", 0, 0.9f},
        {"pit", kRing, "Face", 0, 1.2f},
        {"hurdles", kRing, "Face", 0, 1.7f},
        {"tunnel-long", kLine, "Roof", 1.3f, 12},
    };
    for (const HoldingCase& held : cases) {
        SCOPED_TRACE(held.track);
        const Stroke& fitting = &held.wrong == &kRing ? kLine : kRing;
        const RedrawPlayer::Record seen = Race(held.track, held.wrong, fitting);
        ASSERT_TRUE(seen.stuckAt && seen.redrawnAt && seen.obstacle);
        EXPECT_GT(*seen.redrawnAt, *seen.stuckAt);
        EXPECT_LT(*seen.redrawnAt, *seen.stuckAt + 1);
        EXPECT_EQ(seen.obstacle->platform, held.track);
        EXPECT_EQ(seen.obstacle->piece, held.piece);
        EXPECT_NEAR(seen.obstacle->bottom, held.bottom, 0.1f);
        EXPECT_NEAR(seen.obstacle->top, held.top, 0.1f);
        // Ahead, and within the reach of the stroke that rests against it: the line is 2.45 long.
        EXPECT_GT(seen.obstacle->nearFace, seen.stuckZ);
        EXPECT_LT(seen.obstacle->nearFace, seen.stuckZ + 2.5f);
        // The fitting stroke, drawn against what holds the vehicle, gets it past.
        ASSERT_TRUE(seen.clearedAt) << "the fitting stroke never cleared the " << held.piece;
        EXPECT_GT(*seen.clearedAt, *seen.redrawnAt);
        EXPECT_GT(PlayerZ(), ClearingZ(*seen.obstacle));
        EXPECT_EQ(report.result, RaceResult::None) << "it stops soon after the clear";
        EXPECT_NEAR(report.seconds, *seen.clearedAt + 0.5, 0.1);
    }
}

TEST_F(RedrawPlayerTest, ARedrawThatCannotClimbIsNeverClearedAndGivesUpAfterTwentySeconds) {
    const RedrawPlayer::Record seen = Race("wall", kRing, kRing);
    ASSERT_TRUE(seen.redrawnAt && seen.obstacle);
    EXPECT_FALSE(seen.clearedAt);
    EXPECT_LT(PlayerZ(), ClearingZ(*seen.obstacle));
    EXPECT_EQ(report.result, RaceResult::None);
    EXPECT_NEAR(report.seconds, *seen.redrawnAt + 20, 0.1);
}

TEST_F(RedrawPlayerTest, AStrokeThatFitsFromTheStartIsNeverRedrawn) {
    const RedrawPlayer::Record seen = Race("tunnel-short", kRing, kLine, 90);
    EXPECT_FALSE(seen.stuckAt);
    EXPECT_FALSE(seen.redrawnAt);
    EXPECT_FALSE(seen.obstacle);
    EXPECT_NE(report.result, RaceResult::None);
}

}  // namespace
