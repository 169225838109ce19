#include "track/basic_interactable_layer.h"
#include "track/track_test.h"

namespace {

class ContactFilterTest : public TrackTest {
protected:
    template <class Filter>
    Filter& AddRecorded(SceneObject& object) {
        auto& filter = object.Add<Filter>();
        Record(filter.onCollisionEnter, "hit");
        Record(filter.onCollisionStay, "touch");
        Record(filter.onCollisionExit, "part");
        Record(filter.onTriggerEnter, "enter");
        Record(filter.onTriggerStay, "stay");
        Record(filter.onTriggerExit, "exit");
        return filter;
    }

    /// Holds the ball against the top of the unit box at `place` for two steps, and takes it away again.
    std::vector<std::string> Visit(RigidBody& ball, Vec3 place) {
        heard.clear();
        ball.Object().SetPosition(place + Vec3(0, 0.99f, 0));
        ball.SetVelocity(kDown);
        Step(2);
        ball.Object().SetPosition(kAway);
        Step(2);
        return heard;
    }

    static constexpr Vec3 kSolid{0, 0, 0};
    static constexpr Vec3 kTrigger{0, 0, 10};
    static constexpr Vec3 kAway{0, 50, 0};

    SceneObject& solid = Solid(kSolid);
    SceneObject& trigger = Trigger(kTrigger);
    RigidBody& ball = Ball(kAway);
    SceneObject& shell = ball.Object().Child(0);
};

TEST_F(ContactFilterTest, WithoutTagsEverythingPassesWhileEnabled) {
    AddRecorded<BasicInteractable>(solid);
    auto& filter = AddRecorded<BasicInteractable>(trigger);
    EXPECT_THAT(Visit(ball, kSolid), ElementsAre("hit", "touch", "part"));
    EXPECT_THAT(Visit(ball, kTrigger), ElementsAre("enter", "stay", "exit"));

    filter.SetEnabled(false);
    EXPECT_THAT(Visit(ball, kTrigger), IsEmpty());
}

TEST_F(ContactFilterTest, ACollisionGoesByTheBodysTagAndAnOverlapByTheColliders) {
    AddRecorded<BasicInteractable>(solid).tags = {"Enemy", "Player"};
    AddRecorded<BasicInteractable>(trigger).tags = {"Enemy", "Player"};

    ball.Object().SetTag("Player");
    EXPECT_EQ(Visit(ball, kSolid).size(), 3);
    EXPECT_THAT(Visit(ball, kTrigger), IsEmpty());

    ball.Object().SetTag("player");
    shell.SetTag("Player");
    EXPECT_THAT(Visit(ball, kSolid), IsEmpty());
    EXPECT_EQ(Visit(ball, kTrigger).size(), 3);
}

TEST_F(ContactFilterTest, ALayerFilterGoesByTheCollidersOwnLayer) {
    AddRecorded<BasicInteractableLayer>(solid).layer = {5};
    AddRecorded<BasicInteractableLayer>(trigger).layer = {5};
    for (const bool onShell : {false, true}) {
        ball.Object().SetLayer(onShell ? 0 : 5);
        shell.SetLayer(onShell ? 5 : 0);
        EXPECT_EQ(Visit(ball, kSolid).size(), onShell ? 3 : 0);
        EXPECT_EQ(Visit(ball, kTrigger).size(), onShell ? 3 : 0);
    }
}

TEST_F(ContactFilterTest, AOneShotFilterPassesOneContactOfManyInTheSameStep) {
    for (const bool destroys : {true, false}) {
        const Ref<BasicInteractable> filter = AddRecorded<BasicInteractable>(trigger);
        filter->tags = {"Wheel"};
        filter->oneShotCollision = true;
        filter->destroyThisComponentOnOneCollision = destroys;
        EXPECT_THAT(Visit(ball, kTrigger), IsEmpty());

        RigidBody& wheel = Ball(kAway * 2.0f);
        for (int i = 0; i < 5; ++i) {
            wheel.Object().AddChild("Bead").Add<SphereCollider>().Object().SetTag("Wheel");
        }
        EXPECT_THAT(Visit(wheel, kTrigger), ElementsAre("enter"));
        EXPECT_EQ(!filter, destroys);

        if (filter) filter->SetEnabled(true);
        EXPECT_THAT(Visit(wheel, kTrigger), IsEmpty());
        wheel.Object().DestroyImmediately();
    }
}

}  // namespace
