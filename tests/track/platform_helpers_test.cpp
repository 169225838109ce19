#include <set>

#include "engine/core/random.h"
#include "track/environment_variable_setter.h"
#include "track/physic_culling.h"
#include "track/physic_gravity_setter.h"
#include "track/platform_ball_setup.h"
#include "track/platform_culling.h"
#include "track/platform_finder.h"
#include "track/platform_random_placer.h"
#include "track/track_test.h"

namespace {

class PlatformHelpersTest : public TrackTest {
protected:
    PlatformHelpersTest() { player.SetTag("Player"); }

    void MovePlayer(float z) {
        player.SetPosition({30, 30, z});
        Step();
    }

    SceneObject& player = SceneObject::Create("Player");
};

TEST_F(PlatformHelpersTest, ObjectsShowOnlyWhileThePlayerIsNear) {
    auto& culling = Spawn<PlatformCulling>();
    const SceneObject& scenery = culling.Object().AddChild("Scenery");
    culling.objectsToToggle = culling.Object().Children();
    culling.distanceToActivate = 20;
    for (const auto& [z, shown] : {std::pair{-20.0f, false}, {-19.9f, true}, {19.9f, true}, {20.0f, false}}) {
        MovePlayer(z);
        EXPECT_EQ(scenery.IsActive(), shown) << z;
    }

    MovePlayer(0);
    player.DestroyImmediately();
    Step();
    EXPECT_FALSE(scenery.IsActive());
}

TEST_F(PlatformHelpersTest, ABodyIsLiveOnlyInAWindowAroundThePlayer) {
    RigidBody& body = Ball({});
    auto& culling = body.Object().Add<PhysicCulling>();
    culling.body = body;
    culling.delay = static_cast<float>(Time::Now()) + 1;
    MovePlayer(-100);
    EXPECT_FALSE(body.IsKinematic());

    Run(1);
    for (const auto& [ahead, live] :
         {std::pair{15.0f, false}, {14.9f, true}, {-4.9f, true}, {-5.0f, false}}) {
        MovePlayer(-ahead);
        EXPECT_EQ(body.IsKinematic(), !live) << ahead;
        EXPECT_EQ(body.Object().FindInChildren<Collider>()->Enabled(), live) << ahead;
    }
}

TEST_F(PlatformHelpersTest, ALevelAlwaysPlacesItsObjectsOnTheSameDistinctPoints) {
    auto& levels = CreateAsset<BrendixCore::LevelSystem>();
    const auto place = [&](int level) {
        levels.SetCurrentLevelNumber(level);
        const auto& placer = Spawn<PlatformRandomPlacer>([&](PlatformRandomPlacer& built) {
            built.levelSystem = levels;
            for (int i = 0; i < 4; ++i) built.objects.emplace_back(built.Object().AddChild("Coin"));
            for (const float z : {1, 2, 3})
                built.points.emplace_back(built.Object().AddChild("Point", {0, 0, z}));
        });
        std::vector<float> places;
        for (const auto& placed : placer.objects) places.push_back(placed->Position().z);
        return places;
    };

    std::set<std::vector<float>> placements;
    for (int level = 1; level <= 12; ++level) {
        const std::vector<float> places = place(level);
        EXPECT_THAT(places, testing::UnorderedElementsAre(0, 1, 2, 3));
        EXPECT_EQ(places.back(), 0);
        Random::Shared().Float();
        EXPECT_EQ(place(level), places);
        placements.insert(places);
    }
    EXPECT_GT(placements.size(), 2);
}

TEST_F(PlatformHelpersTest, OnlyTheBallOfThePublishedEnvironmentShows) {
    auto& environment = CreateAsset<SharedVariable<std::string>>();
    const auto shownIn = [&](const std::string& name) {
        auto& setter = Spawn<EnvironmentVariableSetter>();
        setter.currentEnvVariable = environment;
        setter.sceneEnvironmentVariable = name;
        auto& setup = Spawn<PlatformBallSetup>();
        setup.currentEnv = environment;
        for (const std::string variant : {"Snow", "Desert"}) {
            setup.ballsByEnv.push_back({setup.Object().AddChild(variant), variant});
        }
        Step();

        std::string shown;
        for (const auto& variant : setup.ballsByEnv)
            shown += variant.ball->IsActive() ? variant.ball->Name() : "";
        return shown;
    };
    EXPECT_EQ(shownIn("Desert"), "Desert");
    EXPECT_EQ(shownIn("desert"), "");
    EXPECT_EQ(shownIn(""), "SnowDesert");
}

TEST_F(PlatformHelpersTest, TheFinderKeepsTheLastPlatformThatItMet) {
    SceneObject& platform = Ball({0, 0, 14}).Object();
    platform.Child(0).SetLayer(6);
    Solid({0, 0, 12});
    auto& finder = Spawn<PlatformFinder>();
    finder.targetLayerMask = {6};
    Record(finder.OnPlatformChanged, "changed");
    Step(3);
    EXPECT_EQ(finder.Targets().size(), 1);

    finder.Object().SetPosition({0, 0, -2});
    Step();
    EXPECT_FALSE(finder.HasTarget());
    EXPECT_EQ(finder.FirstTarget().Get(), &platform);
    EXPECT_THAT(heard, ElementsAre("changed"));
}

TEST_F(PlatformHelpersTest, BodiesFallWithTheGravityThatASceneSets) {
    RigidBody& body = Ball({});
    body.SetUseGravity(true);
    Spawn<PhysicGravitySetter>().SetGravity(-20);
    Run(1);
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, -20, 0), 0.01f));
}

}  // namespace
