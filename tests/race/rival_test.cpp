/*
 * Checks the rival's side of the race: switching its rails, the hop that a switch can give it, the
 * difficulty set by the level, and its catching up with the player. `AddRails` builds a pool and
 * an updater for each side of one wheel, and `AttachRails` then switches both sides and raises
 * `OnRailsUpdated`. The difficulty test lets a timer make those switches and measures the time
 * between them. The catch-up tests move the player and look at where the rival is half a second
 * later.
 */
#include "engine/core/time.h"
#include "race/ai_difficulty_initializer.h"
#include "race/ai_rail_force_controller.h"
#include "race/ai_teleporter.h"
#include "race/race_test.h"
#include "race/rail_scaler.h"

namespace {

using namespace Brendix::Solvane;

class RivalTest : public RaceTest {
protected:
    AIRailsUpdater& AddRails(int count) {
        AIRailsUpdater& rails = Spawn<AIRailsUpdater>();
        AddSide(rails.railPoolLeft, rails.railUpdaterLeft, -1, count);
        AddSide(rails.railPoolRight, rails.railUpdaterRight, 1, count);
        return rails;
    }

    void AddSide(Ref<RailPool>& pool, Ref<RailUpdater>& updater, float x, int count) {
        pool = Spawn<RailPool>();
        for (int i = 0; i < count; ++i) AddRail(pool->Object()).Object().SetActive(false);
        updater = Spawn<RailUpdater>();
        updater->pivotRef = wheel.AddChild("Hub", {x, 2, 0});
        // Rails run along their own x, so this turn points them forward: the collider at (1, 0, 0)
        // of a rail ends up at (x, 2, 1) in the world.
        updater->pivotRef->SetLocalRotation(Euler(0, -90, 0));
        updater->parent = wheel.AddChild("Pivot").Add<RailScaler>().Object();
    }

    /// Once a switch has played out.
    int ShownIndex(RailPool& pool) {
        // The outgoing rail stays active until its shrinking ends, so counting sooner would find
        // two.
        Run(0.3f);
        const auto isShown = [](const Ref<Rail>& rail) { return rail->Object().IsActive(); };
        EXPECT_EQ(std::ranges::count_if(pool.Rails(), isShown), 1);
        return static_cast<int>(std::ranges::find_if(pool.Rails(), isShown) - pool.Rails().begin());
    }

    SceneObject& wheel = AddFloatingBody().Object();
};

TEST_F(RivalTest, EachSwitchHangsAnotherRailOnBothHubsAtFullSize) {
    AIRailsUpdater& rails = AddRails(2);
    // With two rails, another one can only be the other one, so the order is fixed. The first
    // switch shows rail 1, although no rail was active before it.
    for (const int index : {1, 0, 1}) {
        rails.AttachRails();
        ASSERT_EQ(ShownIndex(*rails.railPoolLeft), index);
        ASSERT_EQ(ShownIndex(*rails.railPoolRight), index);
        for (const float x : {-1.0f, 1.0f}) {
            const auto hit = Physics::Raycast({{x, 9, 1}, kDown});
            ASSERT_TRUE(hit);
            // The collider's centre is at height 2 and its radius is 0.12, so a top at 2.12 means
            // full size.
            EXPECT_THAT(hit->point, IsNear(Vec3(x, 2.12f, 1), 0.01f));
            EXPECT_EQ(&hit->collider->BodyObject(), &wheel);
        }
        // Shrinks the left parent to nothing, so that the next switch has to restore its scale.
        rails.railUpdaterLeft->parent->Get<RailScaler>().ScaleDown(1);
    }
}

TEST_F(RivalTest, ASwitchCanHopTheRivalUpAndBack) {
    AIRailsUpdater& rails = AddRails(2);
    auto& hopper = Spawn<AIRailForceController>();
    hopper.body = wheel.Get<RigidBody>();
    rails.OnRailsUpdated.Add(hopper, &AIRailForceController::AddUpForce);
    rails.AttachRails();
    // No frame is stepped after the switch: the event and the change of velocity both happen
    // within `AttachRails`.
    EXPECT_THAT(hopper.body->Velocity(), IsNear(Vec3(0, 5, -1)));
}

TEST_F(RivalTest, APoolOfOneShowsItAndAnEmptyOneIsAnError) {
    AIRailsUpdater& rails = AddRails(1);
    rails.AttachRails();
    rails.AttachRails();
    EXPECT_EQ(ShownIndex(*rails.railPoolLeft), 0);
    EXPECT_THROW(AddRails(0).AttachRails(), Error);
}

TEST_F(RivalTest, TheLevelSetsTheMotorAndThePaceOfTheSwitches) {
    // The values lie on a line from level 1 to level 200 and stay put beyond it. Level 100 is
    // 99/199 = 0.4975 of the way, so the force is 35 + 15 * 0.4975 = 42.46 and the longest period
    // 10 - 4 * 0.4975 = 8.01. The shortest period is half the longest.
    const struct {
        int level;
        float force;
        float minPeriod;
        float maxPeriod;
    } cases[] = {{1, 35, 5, 10}, {100, 42.46f, 4.005f, 8.01f}, {250, 50, 3, 6}};
    auto& config = CreateAsset<AIPowerConfigData>();
    config.gameConfig = CreateAsset<GameConfigData>();
    config.gameConfig->levelSystem = CreateAsset<BrendixCore::LevelSystem>();

    for (const auto& [level, force, minPeriod, maxPeriod] : cases) {
        config.gameConfig->levelSystem->SetCurrentLevelNumber(level);
        AIRailsUpdater& rails = AddRails(3);
        AIPowerSetup& setup = Spawn<AIPowerSetup>();
        setup.wheelHinge = AddFloatingBody().Object().Add<HingeJoint>();
        setup.aiRailsController = Spawn<AIRailsController>([&](auto& timer) { timer.railsUpdater = rails; });
        Spawn<AIDifficultyInitializer>([&](AIDifficultyInitializer& initializer) {
            initializer.aiPowerSetup = setup;
            initializer.powerConfig = config;
        });
        EXPECT_NEAR(setup.wheelHinge->motor.force, force, 0.01);
        EXPECT_NEAR(setup.aiRailsController->maxUpdatePeriod, maxPeriod, 0.01);

        std::vector<double> times;
        rails.OnRailsUpdated.Add(*this,
                                 [&times, start = Time::Now()] { times.push_back(Time::Now() - start); });
        // Five periods of at most 10 s end by 50 s, within the limit of 60.
        ASSERT_TRUE(RunUntil([&] { return times.size() == 6; }, 60));
        // The first period runs from the start and not from the first rails at 0.3 s, so that
        // entry is set to 0 once it has been checked.
        EXPECT_NEAR(std::exchange(times[0], 0), 0.3, 0.02);  // The first rails do not restart the timer.
        for (std::size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], minPeriod - 0.01);
            EXPECT_LE(times[i] - times[i - 1], maxPeriod);
        }
        // The listener refers to this case's `times`, which is about to go, while the rails and
        // their timer outlive the loop's body.
        setup.aiRailsController->SetEnabled(false);
    }
}

class CatchUpTest : public RaceTest {
protected:
    CatchUpTest() {
        // The tag is on a child 30 ahead of the player's root, so the tagged object is at z = 45
        // when the root is at 15.
        player.AddChild("Rider", {0, 1, 30}).SetTag("Player");
        rival.Add<AITeleporter>().platformLayerMask = {kGroundLayer};
    }

    SceneObject& player = SceneObject::Create("Player");
    SceneObject& rival = AddFloatingBody({-4, 0, 0}).Object();
};

TEST_F(CatchUpTest, ARivalTooFarBackIsPutOnThePlatformBehindThePlayer) {
    AddGround({0, 3, 0});
    player.SetPosition({0, 0, 15});
    Run(0.5f);
    EXPECT_THAT(rival.Position(), IsNear(Vec3(-4, 0, 0)));

    for (const float playerZ : {15.5f, 90.0f}) {
        player.SetPosition({0, 0, playerZ});
        Run(0.5f);
        // The rival keeps its x, lands 5 behind the player's root, and ends up 1.25 above the
        // slab's top at 3.
        EXPECT_THAT(rival.Position(), IsNear(Vec3(-4, 4.25f, playerZ - 5), 0.05f));
    }
}

TEST_F(CatchUpTest, ItStaysBehindWhileThereIsNothingToStandOn) {
    // The rival would land at z = 35. This slab covers only -5 to 5, and the next one does reach
    // that place but is on a layer outside the mask.
    AddGround({0, -9, 0}, 10);
    AddGround({0, -9, 35}).SetLayer(0);
    player.SetPosition({0, 0, 40});
    Run(0.5f);
    EXPECT_THAT(rival.Position(), IsNear(Vec3(-4, 0, 0)));
}

}  // namespace
