/*
 * Checks how ZarnAdsManager decides between opening an ad, answering at once and doing nothing,
 * and what it does to game time meanwhile. Rewarded and interstitial callbacks go through Note
 * into heard, while calls to the channel are read with TakeRequests, so a test can tell an answer
 * from a request. The last tests follow the native ad slot through popups and scene changes, where
 * the result depends on the calls made before.
 */
#include "engine/system/application.h"
#include "framework/debug_options.h"
#include "monetization/ads_test.h"
#include "monetization/main_scene_ad.h"
#include "monetization/startup_reporter.h"

namespace {

class ZarnAdsManagerTest : public AdsTest {
protected:
    void ShowRewarded(const std::string& place) {
        ZarnAdsManager::showRewarded(place, [this](bool completed, bool) { Note("rewarded", completed); });
    }
    bool ShowInterstitial(const std::string& place) {
        return ZarnAdsManager::showInterstitial(place,
                                                [this](bool success) { Note("interstitial", success); });
    }
    void Note(const char* what, bool outcome) { heard.push_back(fmt::format("{} {}", what, outcome)); }
};

TEST_F(ZarnAdsManagerTest, WithAdsOffRewardsComeAtOnceAndOnlyTheOptionHidesTheBanner) {
    // Two channel ids switch ads off by themselves while NoAds_ stays false; the third needs the
    // option. The banner tells them apart, since it is hidden only when the option is set.
    for (const auto& [id, noAds] : {std::pair{"common", false}, {"sucai", false}, {"oppo", true}}) {
        SCOPED_TRACE(id);
        Launch(ChannelWith({"banner", "exit_game", "pass_mfzs"}, id));
        DebugOptions::NoAds_ = noAds;
        Time::SetScale(0.5f);

        ShowRewarded("pass_mfzs");
        // The return value and the callback differ here: false says that no page opened, yet the
        // callback hears success, so the game carries on as if the ad had been seen.
        EXPECT_FALSE(ShowInterstitial("exit_game"));
        EXPECT_TRUE(ZarnAdsManager::isRewardedAvailableImmediately_event("double_mfzs"));
        EXPECT_THAT(heard, ElementsAre("rewarded true", "interstitial true"));
        EXPECT_THAT(TakeRequests(), IsEmpty());
        // The odd scale of 0.5 would be lost if the manager stopped and restarted time, so finding
        // it unchanged shows that time was left alone.
        EXPECT_EQ(Time::Scale(), 0.5f);

        ZarnAdsManager::showBanner();
        EXPECT_EQ(IsShown("banner"), !noAds);
    }
}

TEST_F(ZarnAdsManagerTest, ARewardedVideoStopsGameTimeAndGivesItBackHoweverItEnds) {
    for (const bool succeeds : {true, false}) {
        ChannelConfig config = ChannelWith({"pass_mfzs"});
        config.positions["pass_mfzs"].succeeds = succeeds;
        Launch(config);
        Time::SetScale(0.5f);

        ShowRewarded("pass_mfzs");
        Run(2);
        // Two seconds have run but game time has not moved, and the video is still playing. It
        // ends within the next two seconds.
        EXPECT_EQ(Time::Now(), 0);
        EXPECT_THAT(heard, IsEmpty());

        Run(2);
        EXPECT_THAT(heard, ElementsAre(succeeds ? "rewarded true" : "rewarded false"));
        // Time comes back at full speed, not at the 0.5 that was set before the video.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(CountLogged(succeeds ? "打开视频成功,二次广告：False" : "打开视频失败,二次广告：False"), 1);
    }
}

TEST_F(ZarnAdsManagerTest, AVideoThatIsNotReadyIsDroppedWithoutAnAnswer) {
    Launch(ChannelWith({}));
    ShowRewarded("pass_mfzs");
    Run(5);

    // Neither true nor false arrives, so a caller that waits for the callback before going on
    // would wait forever. Only the log tells what happened.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CountLogged("准备打开视频 视频没有准备好pass_mfzs"), 1);
}

TEST_F(ZarnAdsManagerTest, AnInterstitialOpensOnlyFromItsLevel) {
    ChannelConfig config = ChannelWith({});
    // The game stands at level 3, so a place that opens from level 3 is allowed and one that opens
    // from level 4 is refused.
    config.positions["level_win"].fromLevel = 3;
    config.positions["level_fail"].fromLevel = 4;
    Launch(config);

    EXPECT_FALSE(ShowInterstitial("level_fail"));
    EXPECT_TRUE(ShowInterstitial("level_win"));
    EXPECT_EQ(Time::Scale(), 1);
    // A refusal is answered at once, but an interstitial that opened is answered only when the
    // player closes it. Game time keeps running meanwhile.
    EXPECT_THAT(heard, ElementsAre("interstitial false"));
    Tap(kClose);
    EXPECT_THAT(heard, ElementsAre("interstitial false", "interstitial true"));
}

TEST_F(ZarnAdsManagerTest, InDevelopmentTheSimulatedReadinessDecidesAndNothingIsSent) {
    Launch(ChannelWith({"pass_mfzs"}));
    Application::SetDevelopment(true);
    // The channel has this video ready, but in development its answer is not used. NoAds_ turns
    // isRewardedAvailable true, while isRewardedAvailableImmediately_event stays false until
    // isInternetReady is set.
    EXPECT_FALSE(ZarnAdsManager::isRewardedAvailable("pass_mfzs"));

    DebugOptions::NoAds_ = true;
    EXPECT_TRUE(ZarnAdsManager::isRewardedAvailable("pass_mfzs"));
    EXPECT_FALSE(ZarnAdsManager::isRewardedAvailableImmediately_event("pass_mfzs"));

    ZarnAdsManager::isInternetReady = true;
    EXPECT_TRUE(ZarnAdsManager::isRewardedAvailableImmediately_event("double_mfzs"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(ZarnAdsManagerTest, TheFirstManagerOutlivesScenesAndLaterOnesRemoveThemselves) {
    Launch({});
    const Ref<ZarnAdsManager> first = ZarnAdsManager::instance;
    ChangeScene();
    const Ref<ZarnAdsManager> second = AddManager();
    // Gives the second manager the frame in which it removes itself. A Ref to a destroyed object
    // tests as false, which is what the checks below rely on.
    Step();

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(ZarnAdsManager::instance, first);
}

TEST_F(ZarnAdsManagerTest, TheNativeSquareFitsItsAreaWithHalvesGoingToEven) {
    // The side is the smaller of width and height, rounded to a whole number with halves going to
    // the even neighbour: 300.5 becomes 300 and 301.5 becomes 302. At a width of 900 the height of
    // 400 is the limit.
    for (const auto& [width, side] : {std::pair{300.5f, 300.0f}, {301.5f, 302.0f}, {900.0f, 400.0f}}) {
        Launch({});
        Named("Area").Get<UiRect>().SetSize({width, 400});
        Step();
        EXPECT_EQ(Named("Square").Get<UiRect>().Size(), Vec2(side));
    }
}

TEST_F(ZarnAdsManagerTest, ARectangleWithoutASquareShowsNothing) {
    Launch(ChannelWith({"load_msg"}));
    // The slot load_msg is available, so the missing square is the only reason why nothing is
    // requested.
    ZarnAdsManager::instance->originAds->realTrans = nullptr;
    Step();
    ZarnAdsManager::instance->showOriginAds(true);

    EXPECT_FALSE(OriginAdsRect::isShowing);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(ZarnAdsManagerTest, TheSlotReturnsAfterTheLastPopupUnlessItWasClosed) {
    Launch(ChannelWith({"mini_video"}));
    // Moves the popups, then steps one frame before looking, so that the slot has had time to
    // follow. Popups are counted: after two hides it takes two shows to bring the slot back.
    const auto isShownAfter = [this](void (*popupMoves)()) {
        popupMoves();
        Step();
        return IsShown("mini_video");
    };
    ZarnAdsManager::instance->showZarnPushItem();
    EXPECT_FALSE(isShownAfter(ZarnPushItem::HideCurrentZarnPushItem));
    EXPECT_FALSE(isShownAfter(ZarnPushItem::HideCurrentZarnPushItem));
    EXPECT_FALSE(isShownAfter(ZarnPushItem::ShowCurrentZarnPushItem));
    EXPECT_TRUE(isShownAfter(ZarnPushItem::ShowCurrentZarnPushItem));

    // After an explicit close the same hide and show, though balanced, must not reopen the slot.
    ZarnAdsManager::instance->hideZarnPushItem();
    EXPECT_FALSE(isShownAfter(ZarnPushItem::HideCurrentZarnPushItem));
    EXPECT_FALSE(isShownAfter(ZarnPushItem::ShowCurrentZarnPushItem));
}

TEST_F(ZarnAdsManagerTest, StartUpAndHomeAreReportedOnceAndTheSlotComesBackWithEachMainScene) {
    Launch(ChannelWith({"banner", "mini_video"}));
    const auto playMainScene = [this](float seconds) {
        ChangeScene();
        Spawn<StartupReporter>();
        Spawn<MainSceneAd>();
        Run(seconds);
        return TakeRequests();
    };
    // 0.9 seconds are too short for the main scene's ads and the home event, 1.1 are enough. The
    // loading event belongs to the first scene only and does not come again.
    EXPECT_THAT(playMainScene(0.9f), ElementsAre("event app_loading_show"));
    EXPECT_THAT(playMainScene(1.1f),
                ElementsAre("open ad banner", "open native ad mini_video", "event app_home_show"));
    // The native slot is still open from the previous scene, so only the banner is requested
    // again.
    EXPECT_THAT(playMainScene(1.1f), ElementsAre("open ad banner"));

    // Starting a game closes the slot, which is why the next main scene opens it once more.
    MainSceneAd::instance->OnGameStart();
    EXPECT_THAT(TakeRequests(), ElementsAre("close ad mini_video", "start level 3"));
    EXPECT_THAT(playMainScene(1.1f), ElementsAre("open ad banner", "open native ad mini_video"));
}

}  // namespace
