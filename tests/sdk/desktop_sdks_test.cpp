/*
 * Opens ads, pages and dialogs on the desktop SDKs, works them by tapping their named objects, and
 * checks what is on screen and which results come back. Install puts a config in force and returns
 * the current channel. Open appends the position and its numeric result to `heard`, which
 * therefore shows both the order and the number of completions.
 */
#include "engine/core/screen.h"
#include "engine/system/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/stand_in_test.h"

namespace {

class DesktopSdksTest : public StandInTest {
protected:
    static ChannelSdk& Install(const ChannelConfig& config) {
        InstallDesktopSdks(config, {});
        return ChannelSdk::Current();
    }

    /// Opens the ad, and notes its result code in `heard`.
    void Open(const std::string& position) {
        ChannelSdk::Current().OpenAd(position, [this, position](AdResult result, const AdInfo&) {
            heard.push_back(fmt::format("{} {}", position, static_cast<int>(result)));
        });
    }

    static Rect ScreenRectOf(const std::string& name) { return Named(name).Get<UiRect>().ScreenRect(); }
};

TEST_F(DesktopSdksTest, WithTheDefaultsNothingOfAnAdIsDrawn) {
    ChannelSdk& channel = Install({});
    Open("banner");
    Open("exit_game");
    channel.OpenNativeAd(AddUi(NewCanvas(), "Area"), "load_msg");
    PublisherSdk::Current().ShowBanner();
    PublisherSdk::Current().ShowCrossPromo();
    Step(2);

    EXPECT_THAT(Scenes::FindAll<Graphic>(Search::All), IsEmpty());
    // An ad that the config does not offer is still answered, with -1, so a caller is not left
    // waiting.
    EXPECT_THAT(heard, ElementsAre("banner -1", "exit_game -1"));
    EXPECT_FALSE(channel.MayOpenAd("exit_game", 99));
}

TEST_F(DesktopSdksTest, BannersShareTheStripAtTheBottom) {
    ChannelSdk& channel = Install(ChannelWith({"banner", "publisher_banner"}));
    Open("banner");
    Open("banner");
    PublisherSdk::Current().ShowBanner();
    ChangeScene();
    // The strip is 540 wide and two banners take 270 each. Opening "banner" twice adds no third
    // share, which would leave 180, and the scene change removes neither.
    EXPECT_EQ(ScreenRectOf("banner"), (Rect{{0, 0}, {270, 55}}));

    channel.CloseAd("banner");
    Step();
    EXPECT_FALSE(IsShown("banner"));
    EXPECT_EQ(ScreenRectOf("publisher_banner"), (Rect{{0, 0}, {540, 55}}));
}

TEST_F(DesktopSdksTest, ANativeAdCoversItsAreaForAsLongAsThereIsOne) {
    ChannelSdk& channel = Install(ChannelWith({"load_msg"}));
    UiRect& area = AddUi(NewCanvas(), "Area", UiLayout::At(Anchor::kTopRight, {-300, -400}, {400, 200}));
    channel.OpenNativeAd(area, "load_msg");
    // Resizing after the ad has opened shows that it follows its area instead of keeping its first
    // rectangle.
    Screen::Resize({1200, 800});
    Step(2);
    EXPECT_THAT(ScreenRectOf("load_msg").min, IsNear(area.ScreenRect().min, 0.01f));
    EXPECT_THAT(ScreenRectOf("load_msg").size, IsNear(area.ScreenRect().size, 0.01f));

    // The area goes with its scene, and the ad must not outlive it.
    ChangeScene();
    EXPECT_FALSE(IsShown("load_msg"));
}

TEST_F(DesktopSdksTest, OverlappingAdsTakeTurnsAndEachCompletesOnceWhateverTheSceneAndTimeScale) {
    ChannelConfig config = ChannelWith({"exit_game", "double_mfzs", "pass_mfzs"});
    config.positions["pass_mfzs"].succeeds = false;
    Install(config);
    // Game time stands still from here, yet the videos below must run to their end.
    Time::SetScale(0);
    for (const char* position : {"exit_game", "double_mfzs", "pass_mfzs", "double_mfzs"}) Open(position);

    // The first ad waits for its close button, so even after 5 s the video queued behind it has
    // not begun.
    Run(5);
    EXPECT_FALSE(IsShown(kVideo));
    // Click only queues input, while Tap queues more and steps. Both clicks land in one frame and
    // must complete the ad once.
    Click(Named(kClose));
    Tap(kClose);
    EXPECT_THAT(heard, ElementsAre("exit_game 0"));

    ChangeScene();
    // Two videos play out in 2 * 3.1 s: double_mfzs gives 0, and pass_mfzs gives 1 because its
    // `succeeds` is false. The third is skipped and so gives 1 too.
    Run(2 * kVideoSeconds);
    Tap("跳过 Skip");
    Run(5);
    EXPECT_THAT(heard, ElementsAre("exit_game 0", "double_mfzs 0", "pass_mfzs 1", "double_mfzs 1"));
    EXPECT_THAT(Scenes::FindAll<Graphic>(Search::All), IsEmpty());
}

TEST_F(DesktopSdksTest, ACompletionMayOpenAnotherAdAndThrow) {
    Install(ChannelWith({"exit_game", "level_win"})).OpenAd("exit_game", [this](AdResult, const AdInfo&) {
        Open("level_win");
        // The exception ends up in the log, and the ad opened just before it must still appear.
        Fail("careless caller");
    });
    Tap(kClose);
    ExpectError("careless caller");
    Tap(kClose);

    EXPECT_THAT(heard, ElementsAre("level_win 0"));
    EXPECT_FALSE(IsShown(kInterstitial));
}

TEST_F(DesktopSdksTest, APageTakesPointerAndKeysUntilItIsClosed) {
    SceneObject& gameButton =
        AddUi<Image>(NewCanvas(), "Game", UiLayout::At(Anchor::kTop, {0, -99}, {99, 99})).Object();
    Record(gameButton.Add<Button>().OnClick, "click");
    Install({}).OpenPrivacyPolicy();

    Tap(gameButton);
    // Back neither reaches the game nor closes the page, whose close button is still there to tap
    // below.
    Press(Key::Back);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Input::KeyPressed(Key::Back));

    Tap(kClose);
    Tap(gameButton);
    Press(Key::Back);
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
}

TEST_F(DesktopSdksTest, TheChannelsExitDialogEndsTheGameOnlyIfAccepted) {
    ChannelSdk& channel = Install({});
    channel.OpenExitDialog();
    Tap("取消 Cancel");
    EXPECT_FALSE(Application::IsQuitRequested());

    // A cancelled dialog can be opened again.
    channel.OpenExitDialog();
    Tap("退出 Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
