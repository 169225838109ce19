/*
 * Checks the rules around the driving: the start, the verdict, the fall, the display of progress
 * and the choice of camera. Most of these parts talk through shared events and variables, so the
 * tests raise an event or move an object and then read what came out, often from `heard`, where
 * `Record` notes the events in order. For progress, the finish position goes into a shared
 * variable, each racer turns its own position into a ratio, and the bar and the crowns read both
 * ratios.
 */
#include "engine/ui/canvas.h"
#include "race/actor_crown.h"
#include "race/camera_state_controller.h"
#include "race/fall_fail_handler.h"
#include "race/game_starter.h"
#include "race/level_finisher.h"
#include "race/position_provider.h"
#include "race/progression_provider.h"
#include "race/race_progression_bar.h"
#include "race/race_test.h"

namespace {

TEST_F(RaceTest, OnlyTheFirstDrawingStartsTheRace) {
    auto& drawEnded = CreateAsset<SharedEvent<>>();
    auto& starter =
        Spawn<Brendix::Vortano::GameStarter>([&](auto& made) { made.drawEndedEvent = drawEnded; });
    Record(starter.StartGameEvent, "go");
    drawEnded.Raise();
    drawEnded.Raise();
    EXPECT_THAT(heard, ElementsAre("go"));
}

TEST_F(RaceTest, TheRivalsArrivalDecidesTheRaceExactlyOnce) {
    // P is the player's arrival and R the rival's.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"P", {}}, {"PR", {"won"}}, {"PRR", {"won"}}, {"RPR", {"lost"}}};
    for (const auto& [arrivals, results] : cases) {
        // `heard` belongs to the whole test, so the results of the previous case have to go first.
        heard.clear();
        LevelFinisher& finisher = Spawn<LevelFinisher>();
        Record(finisher.OnPlayerWon, "won");
        Record(finisher.OnPlayerFailed, "lost");
        finisher.OnPlayerWon.Add(finisher, &LevelFinisher::FinishGame, false);
        // Both results call back into the finisher while they are being raised. A finisher that
        // did not count the race as decided by then would report a loss again from within its own
        // event.
        finisher.OnPlayerFailed.Add(finisher, &LevelFinisher::OnEnemyFinished);
        for (const char racer : arrivals) {
            racer == 'P' ? finisher.OnPlayerFinished() : finisher.OnEnemyFinished();
        }
        EXPECT_EQ(heard, results) << arrivals;
    }
}

TEST_F(RaceTest, AFallIsMoreThanASecondOverNothing) {
    SceneObject& ground = AddGround({0, -500, 0});
    // This slab is nearer than the ground but on a layer that the finder does not look for, so it
    // must not count as something underneath.
    AddGround({0, -5, 0}).SetLayer(0);
    FallFailHandler& fall = Spawn<FallFailHandler>();
    fall.railFinder = Spawn<RailFinder>();
    fall.railFinder->rayPos = fall.Object();
    fall.railFinder->railRayLayer = {kGroundLayer};
    Record(fall.OnFailed, "fell");

    // The two gaps of 0.9 s make 1.8 s together, but the ground between them restarts the count.
    // The 0.15 s added below brings the second gap to 1.05 s, just over the limit.
    for (const bool overGround : {true, true, false, true, false}) {
        ground.SetActive(overGround);
        Run(0.9f);
    }
    EXPECT_THAT(heard, IsEmpty());
    Run(0.15f);
    EXPECT_THAT(heard, ElementsAre("fell"));
    Run(2);
    EXPECT_THAT(heard, ElementsAre("fell"));
}

TEST_F(RaceTest, TheBarAndTheCrownsFollowTheRacers) {
    auto& finish = CreateAsset<SharedVariable<Vec3>>();
    Spawn<PositionProvider>([&](PositionProvider& provider) {
        provider.point = finish;
        provider.Object().SetPosition({0, 0, 200});
    });
    auto& playerRatio = CreateAsset<SharedVariable<float>>();
    auto& rivalRatio = CreateAsset<SharedVariable<float>>();
    const auto addCrownedRacer = [&](SharedVariable<float>& ratio) -> SceneObject& {
        auto& progress = Spawn<Brendix::Splines::ProgressionProvider>();
        progress.progressionRatio = ratio;
        progress.finishPoint = finish;
        ActorCrown& crown = progress.Object().Add<ActorCrown>();
        // Both crowns read the same two ratios; this flag tells a crown which of them is its own
        // racer's.
        crown.isPlayer = &ratio == &playerRatio;
        crown.playerProgressionRatio = playerRatio;
        crown.enemyProgressionRatio = rivalRatio;
        return crown.Object();
    };
    SceneObject& player = addCrownedRacer(playerRatio);
    SceneObject& rival = addCrownedRacer(rivalRatio);
    RaceProgressionBar& bar = Spawn<RaceProgressionBar>();
    bar.progressionImage = AddUi(Spawn<Canvas>(), "Bar", UiLayout::Centered({600, 20}));
    bar.playerPosImage = AddUi(*bar.progressionImage, "Player", UiLayout::At(Anchor::kLeft, {0, 9}, {5, 5}));
    bar.enemyPosImage = AddUi(*bar.progressionImage, "Rival", UiLayout::At(Anchor::kLeft, {0, -9}, {5, 5}));
    bar.playerProgressionRatio = playerRatio;
    bar.enemyProgressionRatio = rivalRatio;

    // Each pair is the player's value and the rival's.
    const struct {
        // The finish is at 200 and the bar is 600 wide: z = 50 gives a ratio of 0.25 and a marker
        // at 150. Positions behind the start or past the finish are held at 0 and 600.
        Vec2 z;
        Vec2 marker;
        // The leader's crown has scale 1 and the other 0. At 230 and 201 both ratios are held at
        // 1, so neither racer leads and no crown shows.
        Vec2 crown;
    } cases[] = {
        {{50, -3}, {150, 0}, {1, 0}}, {{100, 150}, {300, 450}, {0, 1}}, {{230, 201}, {600, 600}, {0, 0}}};
    for (const auto& [z, marker, crown] : cases) {
        player.SetPosition(kForward * z.x);
        rival.SetPosition(kForward * z.y);
        // The marker carries on from where the previous case left it.
        const float before = bar.playerPosImage->AnchoredPosition().x;
        Step();
        // In one frame the marker covers 5/60 of the way left: from 150 towards 300 it moves by
        // 12.5.
        EXPECT_NEAR(bar.playerPosImage->AnchoredPosition().x, before + (marker.x - before) * 5 / 60, 0.1);
        Run(3);
        EXPECT_THAT(bar.playerPosImage->AnchoredPosition(), IsNear(Vec2(marker.x, 9), 0.1f));
        EXPECT_THAT(bar.enemyPosImage->AnchoredPosition(), IsNear(Vec2(marker.y, -9), 0.1f));
        EXPECT_THAT(Vec2(player.LocalScale().y, rival.LocalScale().y), IsNear(crown));
    }
}

TEST_F(RaceTest, TheRigShowsTheCameraSwitchedToLast) {
    const CameraRig& rig = Spawn<Camera>().Object().Add<CameraRig>();
    auto& cameras = Spawn<Brendix::Cameras::CameraStateController>();
    cameras.followCam = Spawn<VirtualCamera>();
    cameras.levelEndCamera = Spawn<VirtualCamera>();
    cameras.finishCamera = Spawn<VirtualCamera>();

    cameras.SwitchToLevelEndCamera();
    Step();
    EXPECT_EQ(rig.Live(), cameras.levelEndCamera);
    // Three switches within one frame: the rig has to follow the last of them, and asking twice
    // for the same camera must not change that.
    cameras.SwitchToFinishCamera();
    cameras.SwitchToFollowCam();
    cameras.SwitchToFollowCam();
    Step();
    EXPECT_EQ(rig.Live(), cameras.followCam);
}

}  // namespace
