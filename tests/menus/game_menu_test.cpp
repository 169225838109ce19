#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/freeze_enemy_button.h"
#include "menus/game_menu.h"
#include "menus/panel_base.h"
#include "menus/trophy_animator.h"
#include "monetization/ads_test.h"

namespace {

using Brendix::UI::GameMenu;

// The object starts inactive, so a later IsShown proves that the code under test switched it on.
SceneObject& AddHidden(SceneObject& parent, const std::string& name) {
    SceneObject& object = AddUi(parent, name).Object();
    object.SetActive(false);
    return object;
}

class GameMenuTest : public AdsTest {
protected:
    // Call after Launch, because `levels` and `events` are null before it. Each reward button is a
    // child of its panel, so it can be seen only while that panel is open.
    GameMenu& AddMenu() {
        return NewCanvas().Add<GameMenu>([this](GameMenu& menu) {
            menu.levelSystem = levels;
            menu.gameStateEvents = events;
            menu.winPanel = AddHidden(menu.Object(), "Win");
            menu.gameOverPanel = AddHidden(menu.Object(), "GameOver");
            menu.winRVBtn = AddUi(*menu.winPanel, "Multiply").Object();
            menu.failRVBtn = AddUi(*menu.gameOverPanel, "Skip").Object();
        });
    }
};

TEST_F(GameMenuTest, AWinIsReportedThenTheInterstitialAndThePanelFollowAndLaterResultsAreIgnored) {
    Launch(ChannelWith({"activity_win", "activity_fail", "double_mfzs"}));
    GameMenu& menu = AddMenu();
    // Raises the static flag that the report below carries as freeze=1. The menu must lower it
    // again, or the next level would be reported as frozen too.
    menu.OnFreezeEnemy();
    events->TriggerWinEvent();
    // The level already has its result, so neither this loss nor the second win may add a report
    // or open the other panel.
    events->TriggerGameOverEvent();
    events->TriggerWinEvent();
    EXPECT_THAT(TakeRequests(),
                ElementsAre("finish level 3 score=0", "event self_ingame levelID=3 freeze=1 pass=1",
                            "event ad_video_ready ad_pos=double_mfzs"));
    EXPECT_FALSE(GameMenu::useFreezeEnemy);

    // Brackets the wait before the interstitial: nothing is requested after 1.15 s, and the
    // request is there by 1.25 s.
    Run(1.15f);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Run(0.1f);
    EXPECT_THAT(TakeRequests(), ElementsAre("open ad activity_win"));
    // At 2.45 s the panel is still closed, and at 3.45 s it is open at full size with its own
    // native ad.
    Run(1.2f);
    EXPECT_FALSE(IsShown("Win"));
    Run(1);
    EXPECT_THAT(TakeRequests(), ElementsAre("open native ad load_msg"));
    EXPECT_THAT(menu.winPanel->LocalScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(IsShown("Multiply"));
    EXPECT_FALSE(IsShown("GameOver"));

    // The level in play is 3, so the scene load is noted with number 4.
    menu.LoadNextLevel();
    Step(5);
    EXPECT_THAT(heard, ElementsAre("load 4"));
}

TEST_F(GameMenuTest, WithTimeStoppedThePanelStillOpensButTheInterstitialWaits) {
    for (const bool unscaled : {false, true}) {
        Launch(ChannelWith({"activity_fail"}));
        GameMenu& menu = AddMenu();
        menu.useUnscaledDeltaTime = unscaled;
        // With game time at a standstill, Run(2) still passes two unscaled seconds. The report and
        // the panel come through, while the interstitial's wait runs on game time and makes no
        // headway.
        Time::SetScale(0);
        events->TriggerGameOverEvent();
        Run(2);
        EXPECT_THAT(TakeRequests(),
                    ElementsAre("fail level 3 score=0", "event self_ingame levelID=3 freeze=0 pass=0",
                                "open native ad load_msg"));
        // The opening animation follows the chosen clock: on unscaled time the panel reaches full
        // size, on game time it stays at its flat first frame.
        EXPECT_THAT(Named("GameOver").LocalScale(), IsNear(unscaled ? Vec3(1) : Vec3(1, 0, 0)));
        // The channel offers no rewarded video here, so the button stays hidden although its panel
        // is open.
        EXPECT_FALSE(IsShown("Skip"));

        Time::SetScale(1);
        Run(1.25f);
        EXPECT_THAT(TakeRequests(), ElementsAre("open ad activity_fail"));
    }
}

TEST_F(GameMenuTest, AHiddenPanelTakesNoClicksAndTakesItsAdWithIt) {
    Launch(ChannelWith({"load_msg"}));
    SceneObject& object = AddUi<Image>(NewCanvas(), "Panel").Object();
    Record(object.Add<Button>().OnClick, "click");
    auto& panel = object.Add<PanelBase>();
    panel.canvasGroup = object.Add<CanvasGroup>();
    panel.showOriginAds = true;

    panel.Show();
    Tap(object);
    EXPECT_TRUE(IsShown("load_msg"));
    panel.Hide();
    // The second tap must not be heard, which leaves a single "click" in the list.
    Tap(object);
    EXPECT_FALSE(IsShown("load_msg"));
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(GameMenuTest, TheTrophySquashesHopsAndEndsWhereItBegan) {
    auto& animator = Spawn<TrophyAnimator>();
    SceneObject& trophy = animator.Object().AddChild("Trophy", {1, 2, 3});
    animator.trophyPivot = trophy;
    Record(animator.OnAnimated, "started");
    // At 0.05 s a frame, the steps below look at the animation after 0.35 s, 0.85 s and 1.4 s.
    frameSeconds = 0.05f;

    animator.Animate();
    EXPECT_THAT(heard, ElementsAre("started"));
    Step(7);
    EXPECT_THAT(trophy.LocalScale(), IsNear(animator.downScale));
    Step(10);
    // The top of the hop is one unit above the resting height, y going from 2 to 3, with the
    // trophy turned away from its first heading.
    EXPECT_THAT(trophy.LocalPosition(), IsNear(Vec3(1, 3, 3)));
    EXPECT_GT(Distance(trophy.Rotation() * kForward, kForward), 0.5f);
    Step(11);
    EXPECT_THAT(trophy.LocalPosition(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(trophy.LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(trophy.Rotation() * kForward, IsNear(kForward));
}

TEST_F(GameMenuTest, TheFreezeButtonIsOfferedOnceTheRivalIsFarAheadAndAVideoIsReady) {
    for (const bool ready : {true, false}) {
        ChannelConfig config = ChannelWith({});
        config.positions["upgrade_dj_mfzs"].ready = ready;
        Launch(config);
        auto& freeze = Spawn<FreezeEnemyButton>();
        freeze.buttonPivot = AddHidden(NewCanvas(), "Freeze");
        freeze.playerPos = Vec3(0, 0, 20);
        // Puts the rival at depth z, with the player fixed at 20, and gives the button a few
        // frames to react.
        const auto isOfferedWithRivalAt = [&](float z) {
            freeze.enemyPos = Vec3(0, 0, z);
            Step(3);
            return IsShown("Freeze");
        };

        EXPECT_FALSE(isOfferedWithRivalAt(0));
        // A lead of exactly 15 (35 - 20) is not enough; 15.01 is.
        EXPECT_FALSE(isOfferedWithRivalAt(35));
        EXPECT_EQ(isOfferedWithRivalAt(35.01f), ready);
        // Once offered, the button stays although the rival has lost its lead, and the ready video
        // is logged one time, not on every check.
        EXPECT_EQ(isOfferedWithRivalAt(20), ready);
        EXPECT_EQ(CountLogged("ad_video_ready"), ready ? 1 : 0);
    }
}

}  // namespace
