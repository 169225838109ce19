#include "race/player_actor.h"
#include "track/booster_creator.h"
#include "track/bouncer.h"
#include "track/bouncer_animator.h"
#include "track/coin_collectable.h"
#include "track/track_test.h"
#include "track/trap_balls.h"

namespace {

class PickupTest : public TrackTest {
protected:
    PickupTest() { player.Object().Add<PlayerActor>(); }

    /// Puts a vehicle at rest at a place along its lane, for one step.
    void Move(WheelPlatform& vehicle, float y, float z) {
        vehicle.Object().SetPosition({vehicle.Object().Position().x, y, z});
        vehicle.Body().SetVelocity({});
        Step();
    }

    /// A trigger across both lanes.
    static SceneObject& Gate(float z) { return Trigger({2, 0, z}, {10, 1, 1}); }

    WheelPlatform& player = Vehicle({0, 0, 0});
    WheelPlatform& rival = Vehicle({4, 0, 0});
};

TEST_F(PickupTest, ACoinSwellsAndVanishesForEitherButPaysOnlyThePlayer) {
    auto& paid = CreateAsset<SharedEvent<Vec3>>();
    paid.Add(*this, [this](Vec3 at) { heard.push_back(fmt::format("paid at {} {} {}", at.x, at.y, at.z)); });
    for (const float z : {10.0f, 20.0f}) {
        auto& coin = AddFiltered<CoinCollectable>(Gate(z), &ContactFilter::onTriggerEnter,
                                                  &CoinCollectable::OnPlayerTriggered);
        coin.Object().Get<BasicInteractable>().oneShotCollision = true;
        coin.CoinIncreasePosEvent = paid;
        Record(coin.OnCollected, "taken");
        Record(coin.OnPlayerCollected, "by player");

        Move(z == 10 ? rival : player, 0, z);
        Run(0.22f);
        EXPECT_THAT(coin.Object().LocalScale(), IsNear(Vec3(1, 1.5f, 1.5f), 0.05f));
        Run(0.8f);
        EXPECT_EQ(coin.Object().LocalScale(), Vec3(0));
    }
    EXPECT_THAT(heard, ElementsAre("taken", "taken", "by player", "paid at 2 0 20"));
}

TEST_F(PickupTest, ATrapTellsWhoSprangIt) {
    auto& trap = AddFiltered<TrapBalls>(Gate(10), &ContactFilter::onTriggerEnter, &TrapBalls::DropBalls);
    Record(trap.OnDropBalls, "drop");
    Record(trap.OnPlayerDropped, "player");
    Record(trap.OnEnemyDropped, "rival");
    Move(rival, 0, 10);
    Move(player, 0, 10);
    EXPECT_THAT(heard, ElementsAre("drop", "rival", "drop", "player"));
}

TEST_F(PickupTest, ABouncerThrowsEachVehicleOnceASecondInWorldAxes) {
    auto& bouncer = Gate(10).Add<Bouncer>();
    bouncer.Object().SetRotation(Euler(0, 180, 0));
    Record(bouncer.OnBounced, "bounce");
    Record(bouncer.onTriggerEnter, "enter");
    const auto thrown = [this](WheelPlatform& vehicle) {
        Move(vehicle, 0, 10);
        const Vec3 velocity = vehicle.Body().Velocity();
        Move(vehicle, 0, 0);
        return velocity;
    };

    EXPECT_THAT(thrown(player), IsNear(Vec3(0, 4, 3)));
    EXPECT_THAT(heard, ElementsAre("bounce", "enter"));
    EXPECT_THAT(thrown(rival), IsNear(Vec3(0, 4, 3)));
    Run(0.8f);
    EXPECT_THAT(thrown(player), IsNear(Vec3(0)));
    Run(0.2f);
    EXPECT_THAT(thrown(player), IsNear(Vec3(0, 4, 3)));

    const RigidBody& stone = Ball({0, 0, 10});
    Step();
    EXPECT_THAT(stone.Velocity(), IsNear(Vec3(0)));
}

TEST_F(PickupTest, ABouncersPulseEndsAtItsRestingSizeEvenWhenTwoOverlap) {
    auto& pulse = Spawn<BouncerAnimator>([](BouncerAnimator& animated) {
        animated.Object().SetLocalScale(Vec3(2));
        animated.animator = animated.Object().Add<Animator>();
        animated.animator->states = {{.trigger = "Idle"}, {.trigger = "Bounce"}};
        animated.bounceTrigger = "Bounce";
    });
    pulse.SwitchToBounceAnim();
    Run(0.3f);
    EXPECT_EQ(pulse.animator->CurrentState(), "Bounce");
    EXPECT_THAT(pulse.Object().LocalScale(), IsNear(Vec3(2.7f), 0.01f));

    pulse.SwitchToBounceAnim();
    Run(0.7f);
    EXPECT_THAT(pulse.Object().LocalScale(), IsNear(Vec3(2)));
}

class BoosterTest : public PickupTest {
protected:
    static constexpr int kPlatformLayer = 6;

    BoosterTest() {
        rival.Object().AddChild("Rider", {0, 0, 30}).SetTag("Enemy");
        auto& creator = player.Object().Add<BoosterCreator>();
        creator.wheelPlatform = player;
        creator.platformLayerMask = {kPlatformLayer};
        creator.boosterTemplate = {"Booster", [](SceneObject& root) -> Booster& {
                                       root.Add<SphereCollider>().SetTrigger(true);
                                       return root.Add<Booster>();
                                   }};
    }

    static std::size_t BoosterCount() { return Scenes::FindAll<Booster>().size(); }
};

TEST_F(BoosterTest, AppearsOnThePlatformAheadOnceTheRivalIsFarInFront) {
    Solid({0, -4, 0}, {10, 2, 100}).SetLayer(kPlatformLayer);
    Solid({0, 6, 0}, {10, 1, 100});  // A roof, which is no platform.
    Move(rival, 0, 15);
    EXPECT_EQ(BoosterCount(), 0);

    Move(rival, 0, 15.01f);
    const SceneObject& booster = Scenes::FindFirst<Booster>()->Object();
    EXPECT_THAT(booster.Position(), IsNear(Vec3(0, -1.75f, 5), 0.02f));
    EXPECT_EQ(booster.LocalScale(), Vec3(0));

    Run(7.9f);
    EXPECT_EQ(booster.LocalScale(), Vec3(1));
    EXPECT_EQ(BoosterCount(), 1);
    Run(0.2f);
    EXPECT_EQ(BoosterCount(), 2);
}

TEST_F(BoosterTest, TheNextFollowsWhenTheBoostIsOver) {
    Move(rival, 0, 500);
    const SceneObject& booster = Scenes::FindFirst<Booster>()->Object();
    EXPECT_THAT(booster.Position(), IsNear(Vec3(0))) << "without a platform it is laid on the player";

    Run(2.4f);
    EXPECT_TRUE(player.Boosting());
    EXPECT_GT(player.Body().Velocity().z, 10);
    EXPECT_EQ(booster.LocalScale(), Vec3(0));
    EXPECT_EQ(BoosterCount(), 1);
    Run(0.2f);
    EXPECT_EQ(BoosterCount(), 2);
}

}  // namespace
