/*
 * Ties bodies to the world or to each other and lets time run to see what each joint permits.
 * Expected speeds, loads and resting places follow from mass, inertia and gravity. Joint settings
 * are changed between runs, so they have to take effect on joints that already exist.
 */
#include "physics_test.h"

namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AMotorKeepsToItsTorqueAndFreeSpinNeverBrakes) {
    RigidBody& body = Loose({});
    body.SetInertia(Vec3(2));
    body.SetAngularDrag(0);
    auto& hinge = body.Object().Add<HingeJoint>();
    hinge.SetAxis(kUp);
    // A torque of 4 on an inertia of 2 gains 2 radians per second each second. After 50 steps of
    // 0.02 the speed is therefore 2, and later it stays at the target of 3.
    hinge.motor = {.targetVelocity = Degrees(3), .force = 4};
    Run(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(0)));

    hinge.useMotor = true;
    Step(50);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 2.0f, 0.01f));
    Run(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 3.0f, 0.01f));

    hinge.motor = {.targetVelocity = Degrees(1), .force = 4, .freeSpin = true};
    Run(2);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 3.0f, 0.01f));
    hinge.motor.freeSpin = false;
    Run(2);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp, 0.01f));
    EXPECT_THAT(body.Position(), IsNear(Vec3(0)));
}

TEST_F(Joints, AFixedJointBearsItsLoadUpToItsLimits) {
    // A mass of 2 at the end of an arm of 3 pulls with 19.62 and twists with 58.86.
    const struct {
        float breakForce, breakTorque;
        // The load reported when the joint breaks: the force if that limit gave way, the torque if
        // the other did. Empty means that the joint holds.
        std::optional<float> load;
    } cases[] = {{25, 70, {}}, {15, 70, 19.62f}, {25, 50, 58.86f}};
    for (const auto& [breakForce, breakTorque, load] : cases) {
        Relaunch();
        RigidBody& body = Loose({0, 0, 3});
        body.SetMass(2);
        body.SetInertia(Vec3(10));
        const auto& log = body.Object().Add<ContactLog>();
        // Breaking destroys the joint, so a plain reference would dangle; a Ref turns false
        // instead.
        const Ref<FixedJoint> joint = body.Object().Add<FixedJoint>();
        joint->SetAnchor({0, 0, -3});
        joint->breakForce = breakForce;
        joint->breakTorque = breakTorque;
        Run(1);
        EXPECT_EQ(static_cast<bool>(joint), !load);
        EXPECT_EQ(body.Position().y < -1, load.has_value());
        ASSERT_EQ(log.loads.size(), load ? 1u : 0u);
        if (load) {
            EXPECT_NEAR(log.loads[0], *load, 0.5f);
        }
    }
}

TEST_F(Joints, ABallJointSwingsIsTiedAnewAndLetsGoOfWhatIsDestroyed) {
    RigidBody& hook = Loose({});
    hook.SetKinematic(true);
    RigidBody& bob = Loose({0, 0, 2});
    bob.SetDrag(2);
    auto& joint = bob.Object().Add<BallJoint>();
    joint.SetAnchor({0, 0, -2});
    Run(8);
    EXPECT_THAT(bob.Position(), IsNear(Vec3(0, -2, 0), 0.05f));

    // The anchor now follows the hook, so raising the hook by 1 moves the resting height from -2
    // to -1.
    joint.SetConnectedBody(hook);
    hook.Object().SetPosition({0, 1, 0});
    Run(1);
    EXPECT_NEAR(bob.Position().y, -1, 0.3f);

    hook.Object().Destroy();
    // With a drag of 2 the bob falls about 7 in two seconds, enough to tell falling from hanging.
    Run(2);
    EXPECT_LT(bob.Position().y, -5);
}

TEST_F(Joints, JointedBodiesCollideOnlyWhenAsked) {
    RigidBody& a = Loose({});
    auto& log = a.Object().Add<ContactLog>();
    auto& joint = a.Object().Add<BallJoint>();
    // The centres are 0.9 apart and the balls 1 wide, so they overlap from the start and a contact
    // would show in the first step.
    joint.SetConnectedBody(Loose({0.9f, 0, 0}, "Partner"));
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());
    joint.collideConnected = true;
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("enter Partner"));
}

}  // namespace
