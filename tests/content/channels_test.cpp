/*
 * Plays the game under different channel files and checks what the player sees and what the two
 * SDKs are asked. A test that needs a channel file writes it before launching, then drives the
 * game by taps, strokes and vehicles carried past the finish.
 */
#include "content/game_test.h"
#include "content/platforms/platform_catalog.h"
#include "engine/system/application.h"
#include "engine/ui/icons.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

namespace {

class ChannelsTest : public GameTest {
protected:
    static constexpr const char* kInterstitial = "插屏广告 Interstitial";

    /// Waits for the home screen's ads as well.
    void LaunchWithAds(const std::string& positions) {
        // Doubled braces are literal ones to the formatter. `positions` is the inside of a JSON
        // object, so an empty string gives `"positions": {}`, a channel without ad positions.
        SetChannel(fmt::format(R"({{"channelId": "huawei", "positions": {{{}}}}})", positions));
        Launch();
        Run(1);
    }

    /// What the two SDKs were asked since the last call, in order.
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> requests;
        // Taking the log empties it, so each check sees only what came after the last one; lines
        // from other sources are dropped for good.
        for (const std::string& line : std::exchange(logged, {})) {
            if (line.starts_with("channel: ") || line.starts_with("publisher: ")) requests.push_back(line);
        }
        return requests;
    }
};

TEST_F(ChannelsTest, AWonAndALostLevelSendTheirStatisticsAndAdRequestsInOrder) {
    LaunchWithAds(R"("banner": {}, "mini_video": {}, "load_msg": {}, "activity_win": {}, "activity_fail": {},
                     "double_mfzs": {}, "pass_mfzs": {})");
    EXPECT_THAT(TakeRequests(),
                ElementsAre("channel: event app_loading_show", "publisher: show banner",
                            "publisher: game started level=1", "channel: open ad banner",
                            "channel: open native ad mini_video", "channel: event app_home_show"));

    Draw();
    // The second stroke must add nothing: the ad is closed and the level started just once.
    Draw();
    EXPECT_THAT(TakeRequests(), ElementsAre("channel: close ad mini_video", "channel: start level 1"));

    Win();
    EXPECT_THAT(
        TakeRequests(),
        ElementsAre("publisher: game finished level=1 completed=true score=0", "publisher: show interstitial",
                    "channel: finish level 1 score=0", "channel: event self_ingame levelID=1 freeze=0 pass=1",
                    "channel: event ad_video_ready ad_pos=double_mfzs", "channel: open ad activity_win",
                    "channel: open native ad load_msg"));

    Tap("关闭 Close");
    Tap("Next");
    WaitForLevel();
    Run(1);
    EXPECT_THAT(TakeRequests(), ElementsAre("channel: close ad load_msg", "publisher: game started level=2",
                                            "channel: open ad banner", "channel: open native ad mini_video"));

    Draw();
    CarryBeyondFinish(PlayerBody(), -5);  // Close enough to be offered no freeze.
    Lose();
    EXPECT_THAT(TakeRequests(),
                ElementsAre("channel: close ad mini_video", "channel: start level 2",
                            "publisher: game finished level=2 completed=false score=0",
                            "publisher: show interstitial", "channel: fail level 2 score=0",
                            "channel: event self_ingame levelID=2 freeze=0 pass=0",
                            "channel: event ad_video_ready ad_pos=pass_mfzs",
                            "channel: open native ad load_msg", "channel: open ad activity_fail"));

    Tap("关闭 Close");
    Tap("Retry");
    EXPECT_THAT(TakeRequests(), Contains("channel: close ad load_msg"));
}

TEST_F(ChannelsTest, WithoutAChannelFileNothingOfAnAdIsDrawn) {
    // True if there is at least one text. `TextsOf` throws when no "Placeholders" object is
    // active, so that object must be there even with nothing on it.
    const auto adIsShown = [] { return testing::Value(TextsOf("Placeholders"), Contains(testing::_)); };
    Launch();
    EXPECT_FALSE(RunUntil(adIsShown, 2));
    EXPECT_FALSE(IsShown(Icon::kBug));
    Draw();
    Win();
    PressBack();
    EXPECT_FALSE(adIsShown());
}

TEST_F(ChannelsTest, EachChannelShowsItsOwnTweaksAndNoOthers) {
    const struct {
        const char* channel;
        std::vector<std::string> tweaks;
    } cases[] = {
        {"common", {}},
        {"oppo", {"客服 QQ:10000", "More games"}},
        {"vivo", {"反馈邮箱:help@example.com"}},
        {"vivosd", {"反馈邮箱:help@example.com"}},
        {"ad4399", {"放弃"}},
        {"opposd", {"no exit dialog"}},
    };
    for (const auto& each : cases) {
        SetChannel(
            fmt::format(R"({{"channelId": "{}", "values": {{"QQ": "10000", "Email": "help@example.com"}}}})",
                        each.channel));
        Launch();

        // Filled in the order of the checks below (home texts, more games, the lost race, the exit
        // dialog) and compared as a list, so `tweaks` must keep that order too.
        std::vector<std::string> seen;
        for (const std::string& text : TextsOf("Home")) {
            if (text.starts_with("客服") || text.starts_with("反馈")) seen.push_back(text);
        }
        if (IsShown("More games")) {
            // The button counts only if it also opens its panel, which is then closed to clear the
            // way for drawing.
            Tap("More games");
            if (IsShown("更多游戏 More games")) seen.emplace_back("More games");
            Tap("关闭 Close");
        }
        Draw();
        Lose();
        if (Says("放弃")) seen.emplace_back("放弃");
        PressBack();
        if (!IsShown("Exit dialog")) seen.emplace_back("no exit dialog");

        EXPECT_EQ(seen, each.tweaks) << each.channel;
    }
}

TEST_F(ChannelsTest, TheBackKeyOpensTheExitDialogAndBothItsButtonsWork) {
    LaunchWithAds(R"("mini_video": {}, "load_msg": {}, "exit_game": {})");
    PressBack();
    Tap("关闭 Close");
    // That close must leave the dialog's own ad in place; the home screen's ad stays hidden until
    // the dialog goes.
    EXPECT_TRUE(IsShown("load_msg"));
    EXPECT_FALSE(IsShown("mini_video"));

    Tap("Keep playing");
    EXPECT_FALSE(IsShown("Exit dialog"));
    EXPECT_FALSE(IsShown("load_msg"));
    EXPECT_TRUE(IsShown("mini_video"));
    EXPECT_FALSE(Application::IsQuitRequested());

    PressBack();
    Tap("关闭 Close");
    Tap("Exit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ChannelsTest, AVideoStopsGameTimeAndPaysOnlyWhenWatchedToTheEnd) {
    LaunchWithAds(R"("double_mfzs": {})");
    Draw();
    Collect(2);
    Win();
    const int wallet = NumberOn("Wallet");

    Tap("Claim");
    // Skipped, so this claim pays nothing, but it can be made again.
    Tap("跳过 Skip");
    EXPECT_EQ(NumberOn("Wallet"), wallet);

    Tap("Claim");
    const int reward = NumberOn("Claim");
    const double stoppedAt = Time::Now();
    Run(2);
    // While the video is up, a tap on "Next" must not move on to another level, and game time must
    // stand exactly still although two seconds of frames have run.
    Tap("Next");
    EXPECT_EQ(Time::Now(), stoppedAt);
    EXPECT_EQ(Level(), 1);

    ASSERT_TRUE(RunUntil([] { return !IsShown(kVideo); }));
    Step();
    EXPECT_GT(Time::Now(), stoppedAt);
    // Without this, a reward of 0 would let the next check pass with nothing paid.
    EXPECT_GT(reward, 0);
    EXPECT_EQ(NumberOn("Wallet"), wallet + reward);
}

TEST_F(ChannelsTest, NoVideoIsOfferedThatIsNotReady) {
    LaunchWithAds("");
    Draw();
    // The rival gets 20 more units of lead first, so the absent button cannot be put down to a
    // rival that is level or behind.
    RivalBody().SetPosition(RivalBody().Position() + kForward * 20.0f);
    Step(3);
    EXPECT_FALSE(IsShown("Freeze rival"));
    Lose();
    EXPECT_FALSE(IsShown("Skip"));

    Tap("Retry");
    WaitForLevel();
    Draw();
    Win();
    EXPECT_FALSE(IsShown("Claim"));
}

TEST_F(ChannelsTest, TheDebugPanelLoadsTheChosenTestTrack) {
    SetChannel(R"({"channelId": "huawei", "projectId": "333351"})");
    Launch();
    Tap(Icon::kBug);
    // 5 + 5 + 1 moves the choice from 0 to 11, the index of the design expected below.
    for (const char* step : {"+5", "+5", "+1"}) Tap(step);
    Tap(Named("启用测试赛道").Child("Switch"));
    Tap("重新加载关卡");
    WaitForLevel();

    // `Each` also holds for an empty list, so the list must be shown to have platforms as well.
    EXPECT_THAT(PlatformNames(), AllOf(Not(testing::IsEmpty()), Each(PlatformDesigns()[11].name)));
    EXPECT_EQ(Level(), 1);
    EXPECT_TRUE(Draw());
}

}  // namespace
