/*
 * Checks three small components that act on a rigid body over time: a delayed drop, a report of a
 * breaking joint and a capped spin.
 */
#include "engine/physics/joint.h"
#include "props/constant_torque.h"
#include "props/joint_break_event_listener.h"
#include "props/toggle_physic_late.h"
#include "props_test.h"

namespace {

using PhysicsComponentsTest = PropsTest;

TEST_F(PhysicsComponentsTest, ABodyDropsAfterItsDelayUnlessTheToggleIsDisabledFirst) {
    RigidBody& body = AddBall("Ball", {});
    auto& toggle = Spawn<TogglePhysicLate>([&](auto& made) {
        made.body = body;
        made.delay = 2;
    });
    Run(1);
    // The body has waited 1 of its 2 seconds. Enabling it again starts the full delay anew, so it
    // still hangs after 1.9 more seconds; the last second then holds about 0.9 of free fall,
    // roughly 4 units.
    toggle.SetEnabled(false);
    Run(2);
    toggle.SetEnabled(true);
    Run(1.9f);
    EXPECT_EQ(body.Position().y, 0);
    Run(1);
    EXPECT_LT(body.Position().y, -3);
}

TEST_F(PhysicsComponentsTest, AJointTornByLoadReportsItsForce) {
    RigidBody& weight = AddBall("Weight", {});
    weight.Object().Add<BallJoint>().breakForce = 50;
    std::vector<float> loads;
    weight.Object().Add<JointBreakEventListener>().OnBreak.Add(*this,
                                                               [&](float load) { loads.push_back(load); });
    Run(0.2f);
    EXPECT_THAT(loads, IsEmpty());

    // A mass of 10 under gravity of 9.81 pulls with 98.1, well above the breakForce of 50, and
    // that load is what the listener must report.
    weight.SetMass(10);
    weight.AddForce(kDown * 0.01f);
    Run(0.5f);
    EXPECT_THAT(loads, ElementsAre(testing::FloatNear(98.1f, 2)));
    EXPECT_LT(weight.Position().y, -0.5f);
}

TEST_F(PhysicsComponentsTest, AConstantTorqueSpinsABodyUpToItsCap) {
    RigidBody& body = AddBall("Top", {});
    body.SetMass(30);
    Spawn<ConstantTorque>([&](auto& torque) {
        torque.body = body;
        torque.torqueForce = kUp * 4.0f;
        torque.maxAngularVelocity = 5;
    });
    // The torque acts like an angular acceleration: 4 for 0.5 seconds gives a speed of 2. After
    // 3.5 seconds it would be 14 without the cap of 5.
    Run(0.5f);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 2.0f, 0.1f));
    Run(3);
    EXPECT_THAT(body.AngularVelocity(), IsNear(kUp * 5.0f, 0.1f));
}

}  // namespace
