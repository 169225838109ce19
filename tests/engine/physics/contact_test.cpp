/*
 * Drops, moves and reconfigures bodies and triggers, then compares the notes that ContactLog
 * components took with the expected order of events. Step or Run delivers the events, and Take
 * empties a log so that the next check sees new notes alone. Later tests change layers between
 * steps and destroy objects from inside a callback.
 */
#include "physics_test.h"

namespace {

using Contacts = PhysicsTest;

TEST_F(Contacts, ACollisionReachesBothCollidersAndTheBodyEvenWhenDisabled) {
    auto& groundLog = Ground().Object().Add<ContactLog>();
    auto& body = At({0, 2, 0}, "Body").Add<RigidBody>();
    auto& foot = body.Object().AddChild("Foot").Add<SphereCollider>();
    auto& footLog = foot.Object().Add<ContactLog>();
    auto& bodyLog = body.Object().Add<ContactLog>();
    bodyLog.SetEnabled(false);

    ASSERT_TRUE(RunUntil([&] { return !groundLog.firstCollision.contacts.empty(); }));
    Step();
    body.Object().SetPosition({0, 5, 0});
    Step(2);
    // The ground hears the name of the collider that touched it, Foot, while the collision's
    // Object() further down is the body that the foot belongs to.
    EXPECT_THAT(groundLog.Take(), ElementsAre("enter Foot", "stay Foot", "exit Foot"));
    EXPECT_THAT(footLog.Take(), ElementsAre("enter Ground", "stay Ground", "exit Ground"));
    EXPECT_THAT(bodyLog.Take(), ElementsAre("enter Ground", "stay Ground", "exit Ground"));

    const Collision& felt = groundLog.firstCollision;
    EXPECT_EQ(felt.Object().Name(), "Body");
    EXPECT_THAT(felt.contacts.at(0).point, IsNear(Vec3(0), 0.1f));
    EXPECT_THAT(felt.contacts.at(0).normal, IsNear(kDown));
    // The ball's underside falls 1.5 before it lands: sqrt(2 * 9.81 * 1.5) is about 5.4. The
    // ground sees the other side's motion, hence the minus sign.
    EXPECT_THAT(felt.relativeVelocity, IsNear(Vec3(0, -5.4f, 0), 0.2f));
    EXPECT_THAT(footLog.firstCollision.contacts.at(0).normal, IsNear(kUp));
}

TEST_F(Contacts, ABodyAsleepGoesOnTouching) {
    auto& log = Ground().Object().Add<ContactLog>();
    Loose({0, 0.5f, 0});
    Run(3);
    log.Take();
    Step();
    // By now the ball has come to rest, and a resting contact has to be reported in each step all
    // the same.
    EXPECT_THAT(log.Take(), ElementsAre("stay Loose"));
}

TEST_F(Contacts, ATriggerFollowsEachColliderOfABodyAndStopsNothing) {
    BoxCollider& water = Block({}, Vec3(10), "Water");
    water.SetTrigger(true);
    auto& log = water.Object().Add<ContactLog>();
    Block({}, Vec3(1), "Scenery");
    auto& body = At({3, 0, 0}).Add<RigidBody>();
    auto& a = body.Object().AddChild("A").Add<SphereCollider>();
    auto& b = body.Object().AddChild("B").Add<BoxCollider>();
    body.Object().AddChild("C").Add<SphereCollider>();

    Step();
    EXPECT_THAT(log.Take(), ElementsAre("overlap A", "overlap B", "overlap C"));
    a.SetEnabled(false);
    b.Object().DestroyImmediately();
    Step();
    // Disabling A is reported as a leave, whereas the destroyed B vanishes without a note. C goes
    // on overlapping until the body has fallen out of the box.
    EXPECT_THAT(log.Take(), ElementsAre("leave A", "linger C"));
    Run(2);
    EXPECT_EQ(log.Take().back(), "leave C");
}

TEST_F(Contacts, ATriggerThatABodyCarriesMeetsTheSceneryAndABodyMadeBeforeIt) {
    // Without gravity the ball hangs still, so the probe's own movement decides which overlaps
    // end.
    Physics::SetGravity({});
    Ground();
    Loose({0, 1, 0}, "Ball");
    auto& probe = At({0, 0.3f, 0}, "Probe").Add<RigidBody>();
    probe.SetKinematic(true);
    probe.Object().Add<SphereCollider>().SetTrigger(true);
    auto& log = probe.Object().Add<ContactLog>();
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("overlap Ground", "overlap Ball"));
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("linger Ground", "linger Ball"));
    probe.Object().SetPosition({0, 5, 0});
    Step();
    EXPECT_THAT(log.Take(), ElementsAre("leave Ground", "leave Ball"));
}

TEST_F(Contacts, ATriggerMeetsABodyOnceTheirLayersMeetOrItComesToOneThatDoes) {
    Physics::SetLayersCollide(8, 5, false);
    Physics::SetLayersCollide(8, 6, false);
    BoxCollider& water = Block({}, Vec3(10), "Water");
    water.SetTrigger(true);
    water.Object().SetLayer(5);
    auto& log = water.Object().Add<ContactLog>();
    Loose({0, 3, 0}).Object().SetLayer(8);
    Step();
    EXPECT_THAT(log.Take(), IsEmpty());

    Physics::SetLayersCollide(8, 5, true);
    Step();
    water.Object().SetLayer(6);
    Step();
    water.Object().SetLayer(0);
    Step();
    // The ball stays inside the water throughout; the layers alone make the events. Layer 0 was
    // not kept apart from layer 8, so the last change brings the overlap back.
    EXPECT_THAT(log.Take(), ElementsAre("overlap Loose", "leave Loose", "overlap Loose"));
}

TEST_F(Contacts, LayersThatAreKeptApartMeetPerCollider) {
    Physics::SetLayersCollide(0, 8, false);
    Ground();
    RigidBody& body = Loose({0, 3, 0});
    // The ghost's ball reaches 2.5 below the body and holds it up at that height. Once its layer
    // ignores the ground, the body sinks onto its own ball at 0.5, though both belong to one body.
    SceneObject& ghost = body.Object().AddChild("Ghost", {0, -2, 0});
    ghost.Add<SphereCollider>();
    Run(1);
    EXPECT_NEAR(body.Position().y, 2.5f, 0.02f);
    ghost.SetLayer(8);
    Run(1);
    EXPECT_NEAR(body.Position().y, 0.5f, 0.02f);
}

TEST_F(Contacts, AListenerMayDestroyEitherSide) {
    for (const bool trigger : {false, true}) {
        for (const bool itself : {false, true}) {
            Relaunch();
            BoxCollider& ground = Ground();
            ground.SetTrigger(trigger);
            int calls = 0;
            ground.Object().Add<ContactLog>().react = [&](Collider& other) {
                ++calls;
                (itself ? ground.Object() : other.BodyObject()).DestroyImmediately();
            };
            // At 0.49 both the ball and its twin start 0.01 deep in the ground, so two contacts
            // are due in the same step. The first call destroys one side, and the second contact
            // must then stay unreported.
            RigidBody& body = Loose({0, 0.49f, 0});
            body.Object().AddChild("Twin", {1, 0, 0}).Add<SphereCollider>();
            body.Object().Add<ContactLog>();
            Loose({0, 1.5f, 0}).Object().Add<FixedJoint>().SetConnectedBody(body);
            Step(5);
            EXPECT_EQ(calls, 1);
        }
    }
}

}  // namespace
