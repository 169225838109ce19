/*
 * Drives the vehicle, its freeze, its rider and the hopper through physics steps, and checks
 * velocities, positions and the order of events. VehicleTest puts a WheelPlatform on `body` with
 * `wheel` as its second body, and MeasurePush reads the forward speed gained per physics step.
 * HopTest ties a PlayerColliderForceController and a RailFinder to one body above `ground`, and
 * Draw hands the controller its colliders.
 */
#include "engine/core/time.h"
#include "race/freeze_actor.h"
#include "race/player_animator.h"
#include "race/player_collider_force_controller.h"
#include "race/race_test.h"
#include "race/wheel_platform.h"

namespace {

using Brendix::Vortano::PlayerColliderForceController;
using Brendix::Vortano::WheelPlatform;

class VehicleTest : public RaceTest {
protected:
    VehicleTest() {
        // Each engine step now advances the clock by one physics step.
        frameSeconds = Time::PhysicsStep();
        vehicle = body.Object().Add<WheelPlatform>([this](WheelPlatform& platform) {
            platform.body = body;
            platform.wheelBody = wheel;
        });
        Step(2);
    }

    /// The velocity gained in each physics step, over a few of them.
    float MeasurePush() {
        body.SetVelocity({});
        const auto firstStep = Time::PhysicsStepCount();
        Step(3);
        // Dividing by the counted steps avoids relying on exactly one physics step per frame.
        return body.Velocity().z / static_cast<float>(Time::PhysicsStepCount() - firstStep);
    }

    RigidBody& body = AddFloatingBody({2, 1, 0});
    RigidBody& wheel = AddFloatingBody();
    Ref<WheelPlatform> vehicle;
};

TEST_F(VehicleTest, LimitsAndLaneHoldEvenWithoutThePush) {
    vehicle->ToggleForces(false);
    EXPECT_EQ(MeasurePush(), 0);

    body.Object().SetPosition({7, 1, 0});
    body.SetVelocity({3, 30, 30});
    wheel.SetAngularVelocity({-12, 5, 5});
    Step(2);
    // Sideways speed is dropped before the total is capped at 35: 35 / sqrt(2) = 24.749. With x =
    // 3 still counted, y and z would be 24.69.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(0, 24.749f, 24.749f)));
    EXPECT_EQ(body.Position().x, 2);
    EXPECT_THAT(wheel.AngularVelocity(), IsNear(Vec3(-12, 0, 0)));

    wheel.SetAngularVelocity({20, 0, 0});
    Step(2);
    // Spin about x is capped at 15. The -12 above was within the limit and kept its sign, while y
    // and z were cleared.
    EXPECT_THAT(wheel.AngularVelocity(), IsNear(Vec3(15, 0, 0)));
}

TEST_F(VehicleTest, TheWheelTurnsOnlyOnceItsMotorIsSwitchedOn) {
    wheel.Object().Add<SphereCollider>();
    vehicle->wheelHinge = wheel.Object().Add<HingeJoint>();
    vehicle->wheelHinge->motor = {.targetVelocity = Degrees(8), .force = 35};
    // Off comes first, to show that a configured motor alone does not turn the wheel.
    for (const bool on : {false, true}) {
        vehicle->ToggleWheelMotor(on);
        Run(0.5f);
        EXPECT_NEAR(wheel.AngularVelocity().x, on ? 8 : 0, 0.1);
    }
}

TEST_F(VehicleTest, ANewBoostReplacesTheRunningOne) {
    Record(vehicle->OnBoostStarted, "started");
    Record(vehicle->OnBoostEnded, "ended");
    vehicle->Boost(2, 1);
    EXPECT_NEAR(MeasurePush(), 2, 1e-4);
    Run(0.7f);
    vehicle->Boost(1, 1);
    // 0.7 + 0.8 = 1.5 s is past the end of the first boost, whose timer must not stop the second.
    Run(0.8f);
    EXPECT_TRUE(vehicle->Boosting());
    EXPECT_NEAR(MeasurePush(), 1, 1e-4);
    Run(0.2f);
    EXPECT_FALSE(vehicle->Boosting());
    EXPECT_NEAR(MeasurePush(), 0.01f, 1e-4);
    // Replacing a boost raises the end of the old one before the start of the new one, hence four
    // notes.
    EXPECT_THAT(heard, ElementsAre("started", "ended", "started", "ended"));
}

TEST_F(VehicleTest, AListenerMayBoostAgainWhenABoostEnds) {
    // The first boost ends after 0.1 s and this listener starts one of 3 for 0.5 s, which is
    // running at 0.3 s. Boost state cleared after the event was raised would wipe out the new
    // boost.
    vehicle->OnBoostEnded.Add(*vehicle, &WheelPlatform::Boost, 3.0f, 0.5f);
    vehicle->Boost(2, 0.1f);
    Run(0.3f);
    EXPECT_NEAR(MeasurePush(), 3, 1e-4);
}

TEST_F(VehicleTest, AFreezeHoldsTheVehicleUntilTheFirstOneEnds) {
    FreezeActor& actor = body.Object().Add<FreezeActor>();
    actor.body = body;
    actor.ice = body.Object().AddChild("Ice");
    actor.ice->SetActive(false);
    Record(actor.OnFreezeStarted, "started");
    Record(actor.OnFreezeEnded, "ended");

    // Counted from this call: no ice yet at 0.4 s, a second call at 2 s, still frozen at 5.4 s,
    // moving again by 5.7 s. The second freeze ends later and raises its own event, but no longer
    // holds the vehicle.
    actor.Freeze();
    Run(0.4f);
    EXPECT_FALSE(actor.ice->IsActive());
    Run(1.6f);
    const Vec3 frozenAt = body.Position();
    actor.Freeze();
    Run(3.4f);
    EXPECT_TRUE(actor.ice->IsActive());
    EXPECT_EQ(body.Position(), frozenAt);

    Run(0.3f);
    EXPECT_FALSE(actor.ice->IsActive());
    EXPECT_GT(body.Position().z, frozenAt.z);
    EXPECT_THAT(heard, ElementsAre("started", "started", "ended"));
    Run(2);
    EXPECT_THAT(heard, ElementsAre("started", "started", "ended", "ended"));
}

TEST_F(VehicleTest, TheRiderStaysBehindToDance) {
    SceneObject& rider = body.Object().AddChild("Rider", kUp);
    PlayerAnimator& dancer = rider.Add<PlayerAnimator>();
    dancer.stick = rider.AddChild("Stick");
    dancer.rail = rider.AddChild("Rail");
    dancer.animator = rider.Add<Animator>([this](Animator& animator) {
        // Assigning instead of appending leaves one note however often the state calls back. The
        // animator starts disabled, so the dancer has to switch it on as well.
        animator.states = {{.trigger = "Ride"}, {"Dance", [this](float) { heard = {"dancing"}; }}};
        animator.SetEnabled(false);
    });

    const Vec3 place = rider.Position();
    dancer.SwitchToLevelEndAnim();
    Run(1);
    // The body is still being pushed forward, so an unchanged place means that the rider no longer
    // follows its parent.
    EXPECT_THAT(rider.Position(), IsNear(place));
    EXPECT_THAT(heard, ElementsAre("dancing"));
    EXPECT_FALSE(dancer.stick->IsActive() || dancer.rail->IsActive());
}

class HopTest : public RaceTest {
protected:
    HopTest() {
        hopper.body = AddFloatingBody({2, 6, 0});
        hopper.rayPos = hopper.body->Object();
        hopper.railFinder = Spawn<RailFinder>([this](RailFinder& finder) {
            finder.rayPos = hopper.rayPos;
            finder.railRayLayer = {kGroundLayer};
        });
        Step(3);
    }

    /// Hands over a drawing with a collider at each point, and returns the last of them.
    Collider& Draw(const std::vector<Vec3>& points) {
        SceneObject& parent = SceneObject::Create("Drawing");
        std::vector<Ref<Collider>> colliders;
        colliders.reserve(points.size());
        for (const Vec3 point : points)
            colliders.emplace_back(parent.AddChild("", point).Add<SphereCollider>());
        // Starting from rest, the velocity read after the call is the hop alone.
        hopper.body->SetVelocity({});
        hopper.OnCollidersCreated({parent, colliders});
        // `points` must not be empty, because its last collider is returned.
        return *colliders.back();
    }

    SceneObject& ground = AddGround({0, 5, 0});
    PlayerColliderForceController& hopper = Spawn<PlayerColliderForceController>();
};

TEST_F(HopTest, TheLowestColliderInTheLaneSetsTheHopAndTheDelay) {
    // The hop is three times the depth of the lowest collider below the ground at 5, kept within
    // 0.25 to 5: (5 - 4.125) * 3 = 2.625, while a depth of 4 gives 12 and so 5. With the body at x
    // = 2, a collider at 2.2 is in the lane; those at 2.25 and 1 are not, so their depth is
    // ignored.
    const struct {
        std::vector<Vec3> points;
        float hop;
        float delay;
    } cases[] = {
        {{{2, 6, 1}, {2.2f, 4.125f, 0}, {2, 5, 1}}, 2.625f, 0.25f},
        {{{2, 1, 0}}, 5, 0.5f},
        {{{2, 5.3f, 0}}, 0.25f, 0},
        {{{2.25f, 1, 0}, {1, 1, 0}}, 0.25f, 0},
    };
    for (const auto& [points, hop, delay] : cases) {
        const double drawnAt = Time::Now();
        const Collider& collider = Draw(points);
        EXPECT_THAT(hopper.body->Velocity(), IsNear(Vec3(0, 1, -0.2f) * hop));
        // Even with a delay of 0 the collider is still off when Draw returns.
        EXPECT_FALSE(collider.Enabled());
        ASSERT_TRUE(RunUntil([&] { return collider.Enabled(); }));
        EXPECT_NEAR(Time::Now() - drawnAt, delay, 0.02);
    }
}

TEST_F(HopTest, TheFinderListsTheGroundBelowAndKeepsItsLastHitsOverNothing) {
    const RailFinder& finder = *hopper.railFinder;
    AddGround({0, -4, 0});
    // Layer 0 is outside railRayLayer, so this ground is not among the two hits.
    AddGround({0, -9, 0}).SetLayer(0);
    for (const int hitCount : {2, 0}) {
        Step(3);
        EXPECT_EQ(finder.RaycastHitCount(), hitCount);
        EXPECT_NEAR(finder.FirstHit().point.y, 5, 1e-3);
        EXPECT_NEAR(finder.LastHit().point.y, -4, 1e-3);
        // Moving after the checks makes the second pass look over empty space: the count drops to
        // 0 while both hits keep their points.
        finder.rayPos->SetPosition({50, 6, 0});
    }
}

TEST_F(HopTest, OverNothingTheGroundIsAtZeroAndOnlyTheLatestDrawingComesOn) {
    ground.Destroy();
    Step(3);
    const Collider& earlier = Draw({{2, -3, 0}});
    const Collider& later = Draw({{2, -0.875f, 0}});
    // The depth is counted from 0, so 0.875 * 3 = 2.625. The finder's kept hit at 5 would have led
    // to the upper limit of 5.
    EXPECT_NEAR(hopper.body->Velocity().y, 2.625f, 1e-3);
    // This outlasts the longest delay above, 0.5 s, so the earlier collider would be on by now if
    // the later drawing had not replaced it.
    Run(1);
    EXPECT_FALSE(earlier.Enabled());
    EXPECT_TRUE(later.Enabled());
}

}  // namespace
