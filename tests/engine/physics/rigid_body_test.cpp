/*
 * Pushes, drops, slides and freezes rigid bodies and compares their motion with the formulas of
 * mechanics. Some checks read a velocity right after a call; the others run the simulation first
 * and look at where bodies end up. Further tests cover sleeping bodies, fast ones, and colliders
 * or bodies placed under another body.
 */
#include "engine/geometry/mesh_builder.h"
#include "physics_test.h"

namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EachForceModeTakesMassAndTimeIntoAccountOrNot) {
    // With a mass and inertia of 2 and steps of 0.02, a push of 1 gives 1 * 0.02 / 2 as a force, 1
    // / 2 as an impulse, 1 as a velocity change and 0.02 as an acceleration. Three steps must not
    // add more, as a push acts once.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.01f},
                                                 {ForceMode::Impulse, 0.5f},
                                                 {ForceMode::VelocityChange, 1.0f},
                                                 {ForceMode::Acceleration, 0.02f}};
    for (const auto& [mode, change] : cases) {
        auto& body = At({}).Add<RigidBody>();
        body.SetMass(2);
        body.SetInertia(Vec3(2));
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        body.AddForce(kForward, mode);
        body.AddTorque(kUp, mode);
        Step(3);
        EXPECT_THAT(body.Velocity(), IsNear(kForward * change, 1e-5f));
        EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * change, 1e-5f));
    }
}

TEST_F(Bodies, APushOffCentreSpinsAndAnExplosionFadesWithDistance) {
    RigidBody& ball = Loose({});
    ball.AddForceAtPosition(kForward, {0, 0.5f, 0}, ForceMode::Impulse);
    // A ball of mass 1 and radius 0.5 has an inertia of 0.4 * 0.25 = 0.1, and the arm of 0.5 makes
    // 0.5 / 0.1 = 5. It shows without a step.
    EXPECT_THAT(ball.AngularVelocity(), IsNear(Vec3(5, 0, 0)));

    // The lift of 1 makes the push come from below: straight up at the centre, diagonal at x = 1.
    // There, at half the radius, the strength is 2 * 0.5 = 1; at x = 3 nothing arrives.
    const std::pair<float, Vec3> cases[] = {{0.0f, {0, 2, 0}}, {1.0f, {0.707f, 0.707f, 0}}, {3.0f, {}}};
    for (const auto& [x, velocity] : cases) {
        RigidBody& body = Loose({x, 0, 0});
        body.AddExplosionForce(2, {}, 2, 1, ForceMode::VelocityChange);
        EXPECT_THAT(body.Velocity(), IsNear(velocity));
    }
}

TEST_F(Bodies, FrozenAxesDragAndTheSpinLimitHoldABodyBack) {
    RigidBody& body = Loose({});
    body.FreezePosition({.x = true, .y = true});
    body.FreezeRotation({.z = true});
    body.SetDrag(1);
    body.SetVelocity({1, 1, 1});
    body.SetAngularVelocity({50, 0, 50});
    Step(50);
    // A drag of 1 leaves 1 - 1/e, about 0.63, of the distance after one second. The frozen y axis
    // also holds off gravity, and the spin of 50 is capped at 7.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 0.63f), 0.01f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(7, 0, 0), 0.4f));
}

TEST_F(Bodies, ValuesThatAreNotFiniteAreRefused) {
    RigidBody& body = Loose({});
    const Vec3 bad(0, std::nanf(""), 0);
    EXPECT_THROW(body.AddForce(bad), Error);
    EXPECT_THROW(body.AddTorque(bad), Error);
    EXPECT_THROW(body.SetVelocity(bad), Error);
    EXPECT_THROW(body.SetMass(0), Error);
    EXPECT_THROW(Physics::Raycast({bad, kDown}), Error);
    // The refused values must leave no trace: the body falls 9.81 / 2 in the first second like an
    // untouched one.
    Step(50);
    EXPECT_NEAR(body.Position().y, -4.905f, 0.1f);
}

TEST_F(Bodies, EveryShapeComesToRestOnBoxesAndOnTriangles) {
    const MeshPtr cube = MeshBuilder().Box({}, Vec3(1)).Build();
    for (const bool onTriangles : {false, true}) {
        Relaunch();
        if (onTriangles) {
            At({}).Add<MeshCollider>().SetSharedMesh(MeshBuilder().Box({0, -1.5f, 0}, {20, 3, 20}).Build());
        } else {
            Ground();
        }
        RigidBody& hull = Loose<MeshCollider>({4, 2, 0});
        hull.Object().Get<MeshCollider>().SetSharedMesh(cube);
        hull.Object().Get<MeshCollider>().SetConvex(true);
        const std::array bodies{&Loose({0, 2, 0}), &Loose<BoxCollider>({2, 2, 0}), &hull};
        Run(4);
        for (const RigidBody* body : bodies) {
            EXPECT_NEAR(body->Position().y, 0.5f, 0.01f) << body->Position().x << " " << onTriangles;
            // An exact zero is expected, so a body that still trembles slightly does not count as
            // resting.
            EXPECT_EQ(body->Velocity(), Vec3(0)) << body->Position().x << " " << onTriangles;
        }
    }
}

TEST_F(Bodies, ASleepingStackFallsWhenItsGroundGoes) {
    BoxCollider& ground = Ground();
    Loose<BoxCollider>({0, 0.5f, 0});
    const RigidBody& top = Loose<BoxCollider>({0.2f, 1.5f, 0});
    Run(3);
    EXPECT_THAT(top.Position(), IsNear(Vec3(0.2f, 1.5f, 0), 0.03f));
    // Both boxes are at rest by now, and losing the ground has to wake the upper one too, which
    // touches just the lower box.
    ground.SetEnabled(false);
    Run(1);
    EXPECT_LT(top.Position().y, -3);
}

TEST_F(Bodies, MaterialsDecideGripAndBounce) {
    // The floor is a row of tiles 1 long, so the sliding bodies cross many seams, and the icy ones
    // must lose no speed there.
    for (float z = -5; z < 50; ++z) Ground(z, z + 1);
    const auto slide = [](RigidBody& body, const PhysicMaterial& material) -> RigidBody& {
        body.Object().Get<Collider>().SetSharedMaterial(MakePhysicMaterial(material));
        body.SetVelocity({0, 0, 5});
        return body;
    };
    // Taking the minimum keeps the friction at 0 whatever the ground has.
    constexpr PhysicMaterial kIce{.friction = 0, .frictionCombine = Combine::Minimum};
    const RigidBody& icyBox = slide(Loose<BoxCollider>({-4, 0.5f, 0}), kIce);
    const RigidBody& icyBall = slide(Loose({-2, 0.5f, 0}), kIce);
    const RigidBody& rough = slide(Loose<BoxCollider>({0, 0.5f, 0}), {.friction = 0.4f});
    const RigidBody& rubber =
        slide(Loose({2, 4.5f, 0}), {.bounciness = 0.5f, .bounceCombine = Combine::Maximum});

    // The top of the bounce is where the speed turns from up to down. Half the speed gives a
    // quarter of the height: a fall of 4 returns to 1, which puts the centre at 1.5.
    ASSERT_TRUE(RunUntil([&] { return rubber.Velocity().y > 0; }));
    ASSERT_TRUE(RunUntil([&] { return rubber.Velocity().y < 0; }));
    EXPECT_NEAR(rubber.Position().y, 1.5f, 0.15f);
    Run(5);
    EXPECT_THAT(icyBox.Velocity(), IsNear(Vec3(0, 0, 5), 0.01f));
    EXPECT_THAT(icyBall.Velocity(), IsNear(Vec3(0, 0, 5), 0.01f));
    // The stopping distance is v * v / (2 * friction * g), with a combined friction of 0.5 between
    // the box and the ground.
    EXPECT_NEAR(rough.Position().z, 25 / (2 * 0.5f * 9.81f), 0.15f);
}

TEST_F(Bodies, AFastBallStopsAtAThinWall) {
    Block({0, 0, 10}, {10, 10, 0.05f});
    RigidBody& ball = Loose({});
    ball.Object().SetLocalScale(Vec3(0.24f));
    // The ball covers 80 * 0.02 = 1.6 in a step and could jump the wall of 0.05 between two
    // positions. It must stop at 10 - 0.025 - 0.12 = 9.855.
    ball.SetVelocity({0, 0, 80});
    Step(15);
    EXPECT_NEAR(ball.Position().z, 9.855f, 0.02f);
}

TEST_F(Bodies, BelowAMovingBodyADynamicOneKeepsItsPlaceAndAKinematicOneRidesAlong) {
    RigidBody& parent = Loose({});
    auto& hovering = parent.Object().AddChild("Hovering", {3, 0, 0}).Add<RigidBody>();
    hovering.SetUseGravity(false);
    auto& rider = parent.Object().AddChild("Rider", {6, 0, 0}).Add<RigidBody>();
    rider.SetKinematic(true);
    rider.Object().Add<SphereCollider>();
    Run(2);
    EXPECT_THAT(hovering.Position(), IsNear(Vec3(3, 0, 0)));
    // The rider's top is found half a unit above the falling parent's centre, so its collider
    // moved along and not just its object.
    EXPECT_NEAR(Physics::Raycast({{6, 0, 0}, kDown}).value().point.y, parent.Position().y + 0.5f, 1e-3f);
}

TEST_F(Bodies, AColliderServesTheNearestBodyAboveItAndIsSceneryWithoutOne) {
    Ground();
    auto& body = At({0, 3, 0}).Add<RigidBody>();
    body.FreezeRotation(kAllAxes);
    auto& leg = At({0, 1, 0}).Add<SphereCollider>();
    Step();
    // The leg has already served as scenery for a step. It keeps its place when it gets a parent,
    // 2 below the body, so the body comes to rest at 2.5.
    leg.Object().SetParent(body.Object());
    Run(2);
    EXPECT_NEAR(body.Position().y, 2.5f, 0.02f);

    // This removes the body but not its object, so the leg stays at 0.5 as scenery and a ball
    // lands on it at 1.5.
    body.DestroyImmediately();
    const RigidBody& ball = Loose({0, 3, 0});
    Run(1);
    EXPECT_NEAR(ball.Position().y, 1.5f, 0.02f);
}

}  // namespace
