/*
 * Checks the picture on the screen: that it holds still while a level changes, and that named
 * elements keep clear of each other in windows of several shapes. The level test compares captured
 * pictures with Difference on a coarse grid. LayoutTest walks through the game's screens in one
 * run, so each step starts from the state that the step before has left, and it also checks that
 * the pad's corners and centre map to the right drawing points.
 */
#include "content/game_test.h"
#include "drawing/ui_path_drawer.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "support/pictures.h"

namespace {

using ScreensTest = GameTest;

// The comparisons are strict, so elements that merely touch do not overlap: one that ends at x =
// 10 is clear of one that starts there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// The share of the pixels, on a coarse grid, at which two pictures of one size differ plainly.
float Difference(const Texture& a, const Texture& b) {
    constexpr int kSteps = 20;
    int differing = 0;
    for (int i = 0; i < kSteps * kSteps; ++i) {
        // Multiplies before dividing, as these are whole numbers. In a window of 180 by 320, step
        // 21 is column 1 of row 1 and reads pixel (9, 16). Both pictures must have the current
        // size of the screen.
        const IVec2 pixel = Screen::Pixels() * IVec2(i % kSteps, i / kSteps) / kSteps;
        differing += !testing::Value(a.Pixel(pixel.x, pixel.y), LooksLike(b.Pixel(pixel.x, pixel.y), 0.1f));
    }
    return static_cast<float>(differing) / (kSteps * kSteps);
}

TEST_F(ScreensTest, TheLastPictureCoversALevelChangeAndThePadIsReadyWithinASecond) {
    WriteSave(R"({"HighestLevelNumber": 40, "LevelIndex": 3})");
    Launch(WithGraphics({.screenSize = {180, 320}}));
    Draw();
    Win();

    const double pressedAt = Time::RealNow();
    // Has to be attached before the tap, since the loop below ends only when this event is heard.
    Record(Assets().trackLaid, "track laid");
    Tap("Next");
    // Taken after the tap, so it already holds whatever the tap itself changed on the screen.
    const TexturePtr last = Graphics::CaptureScreen();
    while (heard.empty()) {
        // Measured by RealNow and not by the number of steps, so slow loading fails here instead
        // of looping on.
        ASSERT_LT(Time::RealNow() - pressedAt, 1);
        ASSERT_EQ(Difference(*Graphics::CaptureScreen(), *last), 0);
        Step();
    }
    EXPECT_FALSE(IsShown("Loading panel"));
    EXPECT_TRUE(Draw());

    Run(0.25f);
    SavePicture("game-level-change");
    WaitForLevel();
    // More than 120 of the 400 sampled points must differ, which shows that the new level has
    // replaced the old picture.
    EXPECT_GT(Difference(*Graphics::CaptureScreen(), *last), 0.3f);
}

/// The parameter is the size of the window.
class LayoutTest : public GameTest, public testing::WithParamInterface<IVec2> {
protected:
    /// Expects the named elements to lie on the screen and clear of each other, and leaves a picture.
    static void ExpectApart(const std::string& screen, const std::vector<std::string>& names) {
        SCOPED_TRACE(screen);
        SavePicture(fmt::format("game-{}x{}-{}", GetParam().x, GetParam().y, screen));

        // Allows half a pixel of rounding on every side: a window 540 wide accepts places from
        // -0.5 to 540.5.
        const Rect window{Vec2(-0.5f), Screen::Size() + 1.0f};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Rect place = PlaceOf(names[i]);
            EXPECT_TRUE(window.Contains(place.min) && window.Contains(place.Max())) << names[i];
            // Looks only at the names before this one, so each pair is compared once.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Overlap(place, PlaceOf(names[j]))) << names[i] << " and " << names[j];
            }
        }
    }

    /// Expects the pad to be centred across the screen, and its offset to be where its strokes start.
    static void ExpectPadAtItsOffset() {
        const auto& pad = Named("Pad").Get<Brendix::Draw::UIPathDrawer>();
        const Rect place = PlaceOf("Pad");
        EXPECT_NEAR(place.Center().x, Screen::Size().x / 2, 0.5f);

        // Places are in screen pixels but the pad works in canvas units, hence the division by the
        // scale factor.
        const Rect inCanvas{place.min / pad.canvas->ScaleFactor(), place.size / pad.canvas->ScaleFactor()};
        EXPECT_THAT(pad.RectTransform().OffsetMin(), IsNear(inCanvas.min, 0.01f));
        const std::vector<Vec3> points =
            pad.CalculatePointsIn3D(std::vector{inCanvas.Center(), inCanvas.min, inCanvas.Max()}, 1, 1);
        // Both axes are measured in halves of the pad's height, so the top edge lies at 1 and the
        // right edge at width / height. A pad of 1000 by 500 would reach from (-2, -1) to (2, 1).
        const float across = inCanvas.size.x / inCanvas.size.y;
        EXPECT_THAT(points, ElementsAre(IsNear(Vec3(0), 1e-3f), IsNear(Vec3(-across, -1, 0), 1e-3f),
                                        IsNear(Vec3(across, 1, 0), 1e-3f)));
    }
};

TEST_P(LayoutTest, NothingOverlapsOrIsClippedWithEveryAdShown) {
    // The channel is set before the launch, with the ad positions used in the lists of names
    // below.
    SetChannel(R"({"channelId": "oppo", "values": {"QQ": "10000"}, "positions": {"banner": {},
        "mini_video": {}, "load_msg": {}, "double_mfzs": {}, "pass_mfzs": {}, "upgrade_dj_mfzs": {}}})");
    Launch(WithGraphics());
    Screen::Resize(GetParam());
    Run(1);
    ExpectApart("home", {"Settings", "Wallet", "More games", "mini_video", "Words", "Pad", "banner"});

    Tap("Settings");
    Run(0.5f);
    ExpectApart("settings", {"Settings", "Drawer", "Wallet", "load_msg", "banner"});
    Tap("Settings");

    PressBack();
    ExpectApart("exit", {"Exit", "Keep playing", "Close", "Privacy settings", "load_msg", "banner"});
    Tap("Keep playing");

    ASSERT_TRUE(Draw());
    // Puts the rival far enough ahead for the freeze to be offered, so that its button is part of
    // the layout checked next.
    RivalBody().SetPosition(RivalBody().Position() + kForward * 20.0f);
    Run(0.3f);
    ExpectApart("race", {"Restart", "Progress", "Wallet", "Freeze rival", "Pad", "banner"});

    Lose();
    ExpectApart("game-over", {kGameOverPanel, "Wallet", "load_msg", "banner"});

    Tap("Retry");
    WaitForLevel();
    Run(1);
    Draw();
    Collect(3);
    Win();
    ExpectApart("win", {kWinPanel, "Wallet", "load_msg", "banner"});
}

TEST_P(LayoutTest, ThePadsCentreDrawsAtTheOriginInEveryWindowAndAfterAResize) {
    Launch({.screenSize = GetParam()});
    ExpectPadAtItsOffset();
    // Swaps width and height, so 540 by 960 becomes 960 by 540 and an offset kept from the first
    // window would no longer fit.
    Screen::Resize({GetParam().y, GetParam().x});
    Step();
    ExpectPadAtItsOffset();
}

// Covers upright windows from the slim 3:7 to the broad 3:4, and one that lies on its side. The
// last argument builds names such as 540x960, since test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         testing::Values(IVec2(540, 960), IVec2(405, 945), IVec2(600, 800), IVec2(1280, 720)),
                         [](const auto& test) { return fmt::format("{}x{}", test.param.x, test.param.y); });

}  // namespace
