/*
 * Checks who can reach the debug panel and what its buttons change. The fixture uses a channel
 * that counts as a test build, so the bug icon is there to tap. Options chosen in the panel land
 * in the static DebugOptions, while a reload goes through the main scene's object and shows up in
 * `heard`.
 */
#include "engine/system/application.h"
#include "engine/ui/icons.h"
#include "framework/debug_options.h"
#include "monetization/ads_test.h"
#include "monetization/debug_panel.h"
#include "monetization/main_scene_ad.h"

namespace {

class DebugPanelTest : public AdsTest {
protected:
    void SetUp() override {
        Launch(ChannelWith({}, "sucai"));
        InstallDebugPanel();
    }

    // The switch is the second child of the option's row.
    void Flip(const std::string& option) { Tap(Named(option).Child(1)); }
    void Reload() {
        // The button reads "reload level"; the steps after it leave time for the scene load to
        // run.
        Tap("重新加载关卡");
        Step(5);
    }
};

TEST_F(DebugPanelTest, OnlyTestBuildsHaveAWayIn) {
    struct Case {
        std::string channel, project;
        bool development, isTest;
    };
    // A development build or the sucai channel is enough by itself. On oppo the project id
    // decides: 333350 is shut out while its neighbours 333349 and 333351 are let in.
    const Case cases[] = {{"common", "", false, false},    {"oppo", "333350", false, false},
                          {"common", "", true, true},      {"sucai", "", false, true},
                          {"oppo", "333351", false, true}, {"oppo", "333313", false, true},
                          {"oppo", "333349", false, true}};
    for (const Case& build : cases) {
        ChannelConfig config = ChannelWith({}, build.channel);
        config.projectId = build.project;
        Launch(config);
        Application::SetDevelopment(build.development);
        InstallDebugPanel();
        ChangeScene();

        // Clicks a fixed spot, because the icon cannot be tapped by name where it is absent.
        Click(Vec2(20, 480));
        Step();
        EXPECT_EQ(IsShown("重新加载关卡"), build.isTest) << build.channel << " " << build.project;
    }
}

TEST_F(DebugPanelTest, ReloadsTheCurrentLevelOnceATrackIsChosenAndSwitchedOn) {
    // The reload needs this object in the scene; the next test leaves it out.
    Spawn<MainSceneAd>().levelSystem = levels;
    Tap(Icon::kBug);
    Tap("+5");
    Tap("-1");
    // Counts from 3: 3 + 5 - 1 = 7. Eight more taps of +5 would make 47, but the value ends at 37.
    EXPECT_EQ(DebugOptions::Level_, 7);
    for (int i = 0; i < 8; ++i) Tap("+5");
    EXPECT_EQ(DebugOptions::Level_, 37);
    Reload();
    // Choosing a track is not enough while the "enable test track" switch is off.
    EXPECT_THAT(heard, IsEmpty());

    Tap(Icon::kBug);
    Flip("启用测试赛道");
    Reload();
    // The reload keeps the saved level number, 3, whatever track was chosen.
    EXPECT_THAT(heard, ElementsAre("load 3"));
}

TEST_F(DebugPanelTest, WithoutAMainSceneTheReloadDoesNothing) {
    Tap(Icon::kBug);
    Tap("+1");
    Flip("启用测试赛道");
    Flip("无广告");
    Reload();

    // The two switches, for the test track and for no ads, still take effect; just the load is
    // missing.
    EXPECT_TRUE(DebugOptions::UseTestLevel_ && DebugOptions::NoAds_);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
