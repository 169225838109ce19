/*
 * Checks small scene components and the time helpers by letting time pass and looking at what is
 * active, how fast time runs and what was heard. Run moves on by seconds and Step by frames. The
 * loading panel counts its delay even while game time stands still, whereas delayed calls and the
 * delayed switch-off wait for game time. The time scale is shared, so one component that changes
 * it affects all who count by it.
 */
#include "framework/auto_disable.h"
#include "framework/behaviour_callbacks.h"
#include "framework/behaviour_ext.h"
#include "framework/game_settings_handler.h"
#include "framework/keep_alive_object.h"
#include "framework/loading_ui.h"
#include "framework/time_manager.h"
#include "support/engine_test.h"

namespace {

using BrendixCore::Managers::LoadingUI;
using BrendixCore::Utils::TimeManager;
using SceneComponentsTest = EngineTest;

TEST_F(SceneComponentsTest, TheLoadingPanelStaysForItsDelayUnlessAnotherLoadBegins) {
    SceneObject& panel = SceneObject::Create("Panel");
    auto& loading = Spawn<LoadingUI>();
    loading.loadingPanel = panel;
    loading.freezeTimeOnDelay = true;
    Record(loading.OnEnabled, "shown");
    Record(loading.OnDisabled, "hidden");

    loading.OnLoadingEnded();
    Run(0.5f);
    // A new load calls off the hiding that was due, so the panel stays through the next two
    // seconds. The second end then starts a full delay: still shown after 0.9 seconds, gone after
    // 1.1.
    loading.OnLoadingStarted();
    Run(2);
    loading.OnLoadingEnded();
    Run(0.9f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(Time::Scale(), 0);

    Run(0.2f);
    EXPECT_FALSE(panel.IsActive());
    // Hiding the panel also lets time run again; otherwise the game would stay frozen after the
    // load.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(heard, ElementsAre("shown", "hidden"));
}

TEST_F(SceneComponentsTest, ThePhysicsStepFollowsAnyTimeScaleButZero) {
    TimeManager::Instance().DoSlowMotion();
    // The step shrinks with the scale, from 0.02 to a tenth of it.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.002f);
    TimeManager::Instance().SetTimeScale(0);
    EXPECT_EQ(Time::Scale(), 0);
    // A scale of zero would give a step of zero, so the last step is kept.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.002f);

    // The handler brings back normal speed and the normal step, whatever was set before.
    Spawn<TimeMotionHandler>();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);

    TimeManager::Instance().updateFixedDeltaTime = false;
    TimeManager::Instance().DoFastMotion();
    EXPECT_EQ(Time::Scale(), 1.75f);
    // With the update switched off the step stays at 0.02 instead of growing to 0.035.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.02f);
}

TEST_F(SceneComponentsTest, DelaysCountGameTimeAndEndWithTheirObject) {
    auto& delayed = Spawn<AutoDisableOnAwakeDelayed>();
    BehaviourExt::InvokeAfter(delayed, 0, [this] { heard.emplace_back("soon"); });
    BehaviourExt::InvokeAfter(delayed, 2, [this] { heard.emplace_back("too late"); });
    // Even a delay of 0 waits for a later frame and does not run inside the call.
    EXPECT_THAT(heard, IsEmpty());

    Run(1.4f);
    Time::SetScale(0);
    // This second passes with time stopped and does not count; 1.4 seconds of game time remain on
    // the clock.
    Run(1);
    EXPECT_TRUE(delayed.Object().IsActive());

    Time::SetScale(1);
    Run(1);
    EXPECT_FALSE(delayed.Object().IsActive());
    // The object was switched off before its 2 seconds were up, and the waiting call ended with
    // it, though 2.4 seconds of game time have passed.
    EXPECT_THAT(heard, ElementsAre("soon"));
}

TEST_F(SceneComponentsTest, AnObjectStaysOnOnlyInItsRangeOfLevels) {
    auto& levels = CreateAsset<BrendixCore::LevelSystem>();
    std::vector<int> shownAt;
    for (int level = 1; level <= 7; ++level) {
        levels.SetCurrentLevelNumber(level);
        const auto& toggle = Spawn<AutoToggleUsingLevelCondition>([&](auto& condition) {
            condition.levelSystem = levels;
            condition.minLevelNumberToEnable = 3;
            condition.maxLevelNumberToEnable = 5;
        });
        // No frame runs in between, so the choice is made while the object is spawned, with the
        // level number set above. Both limits belong to the range.
        if (toggle.Object().IsActive()) shownAt.push_back(level);
    }
    EXPECT_THAT(shownAt, ElementsAre(3, 4, 5));
}

TEST_F(SceneComponentsTest, SmallComponentsActAsTheirSceneOpens) {
    Scenes::Register("Start", [this](Scene& scene) {
        // The component sits on a child, which has to be kept although its parent goes with the
        // scene.
        scene.AddObject("Parent").AddChild("Kept").Add<BrendixCore::Utils::KeepAliveObject>();
        scene.AddObject("Hidden").Add<AutoDisableOnAwake>();
        scene.AddObject("Settings").Add<GameSettingsHandler>().targetFrameRate = 90;
        auto& callbacks = scene.AddObject("Callbacks").Add<BehaviourCallbacks>();
        Record(callbacks.OnAwake, "awake");
        Record(callbacks.OnStart, "start");
    });
    Scenes::Load(0);
    // Awake runs during the load, while start waits for the next frame; the list after the second
    // load shows the same order.
    EXPECT_THAT(heard, ElementsAre("awake"));
    EXPECT_FALSE(Scenes::FindNamed("Hidden", Search::All)->IsActive());
    EXPECT_EQ(Application::TargetFrameRate(), 90);

    Step();
    Scenes::Load(0);
    EXPECT_THAT(heard, ElementsAre("awake", "start", "awake"));
    // One object was kept from the first load and the other came with the second.
    EXPECT_EQ(Scenes::FindAll<BrendixCore::Utils::KeepAliveObject>().size(), 2);
}

}  // namespace
