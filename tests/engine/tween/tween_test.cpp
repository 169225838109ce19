/*
 * Checks the easing curves at known points, then plays tweens frame by frame and compares the
 * animated values with ones worked out by hand. Most tests start tweens on a scene object or on
 * the fixture's own value, advance with Step, and read the result; Noted adds a completion
 * callback that writes to heard, so the order and number of endings can be checked too.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

TEST(EaseTest, CurvesPassThroughTheirLandmarks) {
    // Points where the formulas give known values: OutSine at 1/3 is the sine of 30 degrees, 0.5;
    // OutBounce touches 1 at 4/11 and dips to 0.75 at 6/11; OutElastic at 0.15 peaks at 1 + 2^-1.5
    // = 1.3536.
    const struct {
        Ease ease;
        float time;
        float progress;
    } landmarks[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutSine, 1 / 3.0f, 0.5f},
        {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutBounce, 4 / 11.0f, 1},
        {Ease::OutBounce, 6 / 11.0f, 0.75f},
        {Ease::OutBounce, 9 / 11.0f, 0.9375f},
        {Ease::OutBounce, 21 / 22.0f, 0.9844f},
        {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutElastic, 0.3f, 0.875f},
    };
    for (const auto& [ease, time, progress] : landmarks) {
        EXPECT_NEAR(Evaluate(ease, time), progress, 1e-3) << "at " << time;
        // Probed just inside 0 and 1, so that a special case for the exact ends could not hide a
        // curve that misses them.
        EXPECT_NEAR(Evaluate(ease, 0.00001f), 0, 2e-3);
        EXPECT_NEAR(Evaluate(ease, 0.99999f), 1, 2e-3);
    }
}

class TweenTest : public EngineTest {
protected:
    // A sixteenth is exact in binary, so Step(16) adds up to one second without rounding and a
    // tween ends on the very frame expected.
    TweenTest() { frameSeconds = 1.0f / 16; }

    Tween ToValue(float target, float seconds) {
        const auto set = [this](float next) { value = next; };
        return Tweens::Number(
                   *this, [this] { return value; }, set, target, seconds)
            .SetEase(Ease::Linear);
    }
    Tween Noted(const Tween& tween, const std::string& note) {
        return tween.OnComplete(*this, [this, note] { heard.push_back(note); });
    }

    SceneObject& object = SceneObject::Create("Object");
    float value = 0;
};

TEST_F(TweenTest, StartsFromTheValueOfItsFirstFrameAndEndsExactly) {
    const Tween tween = Noted(Tweens::Scale(object, Vec3(0.1f), 1), "done");
    object.SetLocalScale(Vec3(4.1f));
    Step(8);
    // Halfway in time the default ease has covered 0.75 of the way: 4.1 - 4 * 0.75 = 1.1, counted
    // from the scale set after the tween was made.
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.1f)));
    EXPECT_THAT(heard, IsEmpty());

    Step(8);
    EXPECT_EQ(object.LocalScale(), Vec3(0.1f));
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    Step();
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(TweenTest, MovesInTheWorldOrWithinTheParent) {
    object.SetPosition({10, 0, 0});
    SceneObject& inWorld = object.AddChild("In world");
    SceneObject& inParent = object.AddChild("In parent");
    Tweens::Move(inWorld, {1, 2, 3}, 0);
    Tweens::MoveLocal(inParent, {1, 2, 3}, 0);
    Step();
    EXPECT_THAT(inWorld.Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(inParent.Position(), IsNear(Vec3(11, 2, 3)));
}

TEST_F(TweenTest, RotatesTheShortestWayOrByAddedDegrees) {
    Tweens::RotateLocal(object, Euler(0, 0, 270), 1).SetEase(Ease::Linear);
    SceneObject& trophy = SceneObject::Create("Trophy");
    trophy.SetLocalRotation(Euler(90, 0, 0));
    Tweens::RotateBy(trophy, {0, 720, 0}, 2).SetEase(Ease::Linear);
    Step(8);
    // 270 degrees is 90 the other way, so half of it is -45. The trophy has done a quarter of 720,
    // that is 180; by the shortest way it would not turn at all.
    EXPECT_THAT(object.Rotation() * kRight, IsNear(Euler(0, 0, -45) * kRight));
    EXPECT_THAT(trophy.Rotation() * kRight, IsNear(-kRight));
    EXPECT_THAT(trophy.Rotation() * kUp, IsNear(kForward));
}

TEST_F(TweenTest, APunchSwingsBothWaysAndSettlesWhereItBegan) {
    object.SetLocalScale(Vec3(2));
    Tweens::PunchScale(object, Vec3(1), 1, 2, 0.5f);
    Step(4);
    // The swing fades with time: at 0.25 s it adds 1 * 0.75, and at 0.75 s the swing back takes
    // off 0.25 * 0.5 = 0.125.
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(2.75f)));
    Step(8);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.875f)));
    Step(4);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    const struct {
        int passes;
        Loop loop;
        float inSecondPass;
        float muchLater;
    } cases[] = {{2, Loop::Restart, 1, 4},
                 {2, Loop::Yoyo, 3, 0},
                 {3, Loop::Yoyo, 3, 4},
                 {Tween::kEndless, Loop::Yoyo, 3, 1}};
    for (const auto& [passes, loop, inSecondPass, muchLater] : cases) {
        value = 0;
        const Tween tween = ToValue(4, 1).SetLoops(passes, loop);
        // This is 1.25 s, a quarter into the second pass: 1 after a restart, 3 on the way back. By
        // 4.25 s the endless tween is in its fifth pass, forwards again, at 1, and completing it
        // leaves the value there.
        Step(20);
        EXPECT_FLOAT_EQ(value, inSecondPass);
        Step(48);
        EXPECT_EQ(tween.IsActive(), passes == Tween::kEndless);
        tween.Complete();
        EXPECT_FLOAT_EQ(value, muchLater);
        EXPECT_EQ(Tweens::LiveCount(), 0);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensPlayDuringAPause) {
    Time::SetScale(0);
    ToValue(1, 1).SetUnscaledTime();
    Tweens::Scale(object, Vec3(0), 1);
    Step(8);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, KillingStopsWhereItStandsAndCompletingJumpsToTheEnd) {
    Noted(ToValue(1, 1), "killed");
    Noted(Tweens::Scale(object, Vec3(3), 1), "completed");
    Step(4);
    // Goes by the tween's owner, not by who listens: the object's tween survives, although its
    // callback belongs to this fixture.
    Tweens::KillAll(*this);
    EXPECT_EQ(Tweens::LiveCount(), 1);
    Tweens::CompleteAll(object);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    Step(16);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_THAT(heard, ElementsAre("completed"));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerAndLoudlyWithAFailure) {
    Noted(Tweens::Scale(object, Vec3(3), 1), "orphan");
    const auto fail = [](float) { Fail("no such property"); };
    Noted(Tweens::Number(
              *this, [] { return 0.0f; }, fail, 1, 0),
          "failed");
    object.Destroy();
    Step(20);
    ExpectError("no such property");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, ACallbackMayKillStartAndDestroy) {
    // Assigned after the lambda is made, hence captured by reference. It is due in the same frame,
    // so value stays 0 only if the kill works at once.
    Tween victim;
    Tweens::Scale(object, Vec3(2), 0).OnComplete(*this, [&] {
        victim.Kill();
        Tweens::CompleteAll(object);
        object.DestroyImmediately();
        // Enough new tweens to make a list grow while it is being walked; they first play in the
        // next frame.
        for (int i = 0; i < 100; ++i) ToValue(7, 0);
    });
    victim = Noted(ToValue(1, 0), "victim");
    Step();
    EXPECT_EQ(value, 0);
    Step();
    EXPECT_EQ(value, 7);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TweenTest, ASequenceAppendsJoinsAndInserts) {
    const Sequence sequence = Tweens::NewSequence(*this)
                                  .Append(Noted(ToValue(4, 1), "up"))
                                  .Append(Noted(ToValue(2, 1), "down"))
                                  .Join(Tweens::Scale(object, Vec3(3), 1).SetEase(Ease::Linear))
                                  .Insert(0.5f, Tweens::Move(object, kUp, 2).SetEase(Ease::Linear));
    Noted(sequence, "all");
    EXPECT_EQ(Tweens::LiveCount(), 1);
    // At 1.5 s "down" and the scale joined to it are half done, and so is the move, which runs
    // from 0.5 s to 2.5 s.
    Step(24);
    EXPECT_NEAR(value, 3, 1e-5);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(object.Position(), IsNear(kUp / 2.0f));
    Step(16);
    EXPECT_THAT(heard, ElementsAre("up", "down", "all"));
}

TEST_F(TweenTest, CompletingASequencePlaysEveryStepThatStillHasItsOwner) {
    const Sequence sequence = Tweens::NewSequence(*this)
                                  .Append(ToValue(4, 0.1f))
                                  .Append(Tweens::Scale(object, Vec3(0), 0.7f))
                                  .Append(Noted(ToValue(2, 0.3f), "last"));
    // With its owner gone the middle step is passed over, and the last one must still play.
    object.Destroy();
    Step();
    sequence.Complete();
    EXPECT_EQ(value, 2);
    EXPECT_THAT(heard, ElementsAre("last"));
}

TEST_F(TweenTest, AnEaseOverASequenceWindsItsStepsBack) {
    // Both steps move value by 1 a second, so value equals the eased time. From 4/11 to 6/11 the
    // bounce falls from 1 to 0.75, which takes the sequence back across the joint at 0.9.
    Tweens::NewSequence(*this).Append(ToValue(0.9f, 0.9f)).Append(ToValue(1, 0.1f)).SetEase(Ease::OutBounce);
    for (int frame = 1; frame <= 16; ++frame) {
        Step();
        EXPECT_NEAR(value, Evaluate(Ease::OutBounce, static_cast<float>(frame) / 16), 1e-5) << frame;
    }
}

}  // namespace
