#include "track/lava_fx.h"
#include "track/ripple_fx.h"
#include "track/track_test.h"

namespace {

class SurfaceTest : public TrackTest {
protected:
    static LavaObstacle& Lava() {
        return AddFiltered<LavaObstacle>(Trigger({}, Vec3(40)), &ContactFilter::onTriggerStay,
                                         &LavaObstacle::OnActorStay);
    }

    /// Its top is at y = 0.
    static IcePlatform& Ice() {
        return AddFiltered<IcePlatform>(Solid({0, -1, 0}, {40, 2, 40}), &ContactFilter::onCollisionStay,
                                        &IcePlatform::OnActorStay);
    }

    static WaterPlatform& Water() {
        return AddFiltered<WaterPlatform>(Trigger({}, Vec3(40)), &ContactFilter::onTriggerStay,
                                          &WaterPlatform::OnActorStay);
    }

    static SceneObject& RailAt(Vec3 position) {
        SceneObject& rail = Ball(position).Object().Child(0);
        rail.Add<RailScaler>();
        rail.AddChild("Bead").Add<SphereCollider>();
        return rail;
    }

    /// An effect whose particles tell how often it was played.
    static ParticleEffect& Effect() {
        return Spawn<ParticleEffect>([](auto& effect) {
            effect.burst = 1;
            effect.lifetime = {100, 100};
        });
    }
};

TEST_F(SurfaceTest, LavaBurnsEachRailTenTimesASecondDownToNothing) {
    auto& lava = Lava();
    ParticleEffect& flame = Effect();
    auto& fx = Spawn<LavaFx>([&](auto& shown) {
        shown.Object().SetPosition({1, 2, 3});
        shown.lava = lava;
        shown.burnFxPool = {flame};
    });
    Record(fx.OnPlayFx, "flame");
    const SceneObject& first = RailAt({0, 0, 7});
    const SceneObject& second = RailAt({5, 0, 7});
    Ball({-5, 0, 0});

    Run(1);
    EXPECT_NEAR(first.LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(second.LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(heard.size(), 5);
    EXPECT_THAT(flame.Object().Position(), IsNear(Vec3(1, 2, 7)));

    fx.SetEnabled(false);
    Run(1.5f);
    EXPECT_EQ(first.LocalScale(), Vec3(0));
    EXPECT_EQ(flame.ParticleCount(), 5);
}

TEST_F(SurfaceTest, IceBrakesWhatSlipsAndPushesWhatGrips) {
    auto& ice = Ice();
    ice.Object().SetRotation(Euler(0, 180, 0));
    ice.constantLocalForce = {0, 0, -0.1f};
    ice.maxLocalForce = {0, 0, -0.4f};
    for (const auto& [grip, expectedSpeed] : {std::pair{0.0f, 4.9f}, {0.5f, 5.2f}, {1.0f, 5.5f}}) {
        RigidBody& body = Vehicle({grip * 10, 0.5f, 0}, grip).Body();
        body.SetUseGravity(true);
        Step(5);
        body.SetVelocity({0, 0, 5});
        Step();
        EXPECT_NEAR(body.Velocity().z, expectedSpeed, 1e-3f) << grip;
    }
}

TEST_F(SurfaceTest, WaterLiftsAndDampsByDepthAndPushesByGrip) {
    Water().maxLocalForce = {0, 0, 0.2f};
    for (const auto& [depth, displacement] : {std::pair{-1.0f, 0.0f}, {0.5f, 1.5f}, {4.0f, 3.0f}}) {
        SCOPED_TRACE(depth);
        RigidBody& body = Vehicle({0, 0.25f - depth, 0}, 0.5f).Body();
        Step();
        body.SetVelocity({0, 0, 10});
        Step();
        EXPECT_NEAR(body.Velocity().z, 10 - displacement * 0.5f * kStep * 10 + 0.1f, 1e-3f);
        Step();
        EXPECT_NEAR(body.Velocity().y, displacement * 9.81f * kStep, 0.02f);
        body.Object().DestroyImmediately();
    }
}

TEST_F(SurfaceTest, AVehicleComesToFloatAndOtherThingsSink) {
    Water();
    RigidBody& vehicle = Vehicle({0, 1, 0}).Body();
    RigidBody& stone = Ball({5, 1, 0});
    vehicle.SetUseGravity(true);
    stone.SetUseGravity(true);
    Run(30);
    EXPECT_NEAR(vehicle.Position().y, 0.25f - 1.0f / 3, 0.05f);
    EXPECT_LT(stone.Position().y, -20);
}

TEST_F(SurfaceTest, EachBodyRipplesTheWaterInItsOwnTimeByItsGrip) {
    auto& water = Water();
    water.displacementAmount = 0;
    std::vector<Ref<ParticleEffect>> slow{Effect(), Effect()};
    std::vector<Ref<ParticleEffect>> fast{Effect(), Effect(), Effect(), Effect()};
    Spawn<WaterFx>([&](auto& fx) {
        fx.waterPlatform = water;
        for (const auto& effect : slow) fx.slowFxPool.Add(*effect);
        for (const auto& effect : fast) fx.fastFxPool.Add(*effect);
    });
    Vehicle({3, -2, 4}, 0.39f);
    Vehicle({6, -2, 8}, 0.4f);
    Run(1);

    const auto played = [](int times) {
        return testing::ResultOf([](auto e) { return e->ParticleCount(); }, times);
    };
    EXPECT_THAT(slow, ElementsAre(played(2), played(1)));
    EXPECT_THAT(fast, ElementsAre(played(2), played(2), played(1), played(1)));
    EXPECT_THAT(slow[0]->Object().Position(), IsNear(Vec3(0, 0, 4)));
}

TEST_F(SurfaceTest, VehiclesThatStrikeTheIceTogetherShareOneRipple) {
    auto& ice = Ice();
    ParticleEffect& ripple = Effect();
    Spawn<IceFx>([&](auto& fx) {
        fx.waterPlatform = ice;
        fx.slowFxPool = {ripple};
    });
    Record(ice.OnWheelEnter, "struck");
    Ball({-3, 0.6f, 0}).SetUseGravity(true);
    Vehicle({3, 0.8f, 4}).Body().SetUseGravity(true);
    Vehicle({6, 1.0f, 8}).Body().SetUseGravity(true);
    Run(1);

    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(ripple.ParticleCount(), 1);
    EXPECT_THAT(ripple.Object().Position(), IsNear(Vec3(3, 0, 4), 0.1f));
}

TEST_F(SurfaceTest, EmptyPoolsPlayNothing) {
    auto& lava = Lava();
    auto& water = Water();
    Record(Spawn<LavaFx>([&](auto& fx) { fx.lava = lava; }).OnPlayFx, "flame");
    Spawn<WaterFx>([&](auto& fx) { fx.waterPlatform = water; });
    const SceneObject& rail = RailAt({5, 0, 0});
    Vehicle({}, 1);
    Run(0.5f);
    EXPECT_LT(rail.LocalScale().x, 1);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
