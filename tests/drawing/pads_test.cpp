/*
 * Draws strokes on the single and the multiple pad and checks the order of their events, the
 * points they keep and how they use up their ink. The recorders are attached in the fixtures'
 * constructors, so `heard` holds a test's events from its first press on. Lengths are chosen to
 * fall right at or beside a limit. The last test feeds a line from a moving hand instead of a
 * finger.
 */
#include "drawing/hand_line_updater.h"
#include "drawing_test.h"

namespace {

class PadTest : public DrawingTest {
protected:
    PadTest() {
        Record(pad.OnDrawBegan, "began");
        Record(pad.OnMinLenghthReached, "long enough");
        Record(pad.OnPathCompleted, "out of ink");
        Record(pad.OnDrawEnd, "ended");
        pad.OnDrawEnd.Add(*this, [this](const Stroke& points) { ended = points; });
    }

    Brendix::Draw::UIPathDrawer& pad = AddPad();
    Stroke ended;
};

TEST_F(PadTest, AShortStrokeStaysUntilTheNextPress) {
    // The stroke is 599.9 units long, just under the minimum, so lifting the finger does not end
    // it and its points and line stay on the pad.
    Draw(Line({-300, 0}, {299.9f, 0}));
    EXPECT_THAT(heard, ElementsAre("began"));
    EXPECT_EQ(pad.Path().size(), 5);
    EXPECT_TRUE(pad.uiLineRenderer->Enabled());

    // Exactly 600 units are enough for the stroke to end on release, though "long enough" is not
    // heard. The second "began" comes from this press, which also discards the old points.
    Draw(Line({-300, 0}, {300, 0}, 3));
    EXPECT_THAT(heard, ElementsAre("began", "began", "ended"));
    EXPECT_THAT(ended, ElementsAre(Vec2(240, 300), Vec2(540, 300), Vec2(840, 300)));
    EXPECT_THAT(pad.Path(), IsEmpty());
    EXPECT_FALSE(pad.uiLineRenderer->Enabled());
    // The full amount of ink, given back once a stroke has ended.
    EXPECT_EQ(pad.RemainingLength(), 850);
}

TEST_F(PadTest, APointBeyondTheInkIsPulledBackAndEndsTheStroke) {
    Record(pad.OnDrawing, "drawing");
    // The first step takes 840 of the 850 units, so the point at 420 is pulled back to 410 and the
    // one at 430 is ignored. For each accepted point "drawing" comes last, after the events which
    // that point has caused.
    Hold({{-440, 0}, {400, 0}, {420, 0}, {430, 0}});

    EXPECT_THAT(heard,
                ElementsAre("began", "drawing", "long enough", "drawing", "out of ink", "ended", "drawing"));
    EXPECT_EQ(ended.back(), kPadCenter + Vec2(410, 0));
}

TEST_F(PadTest, RoundingNeverLeavesATraceOfInk) {
    // The arc is over 1000 units long at any of these counts, so the ink runs out before its end.
    // Changing the count changes the sums that lead up to the limit, and with them the rounding.
    for (int count = 9; count < 60; ++count) {
        heard.clear();
        Draw(Arc(187.3f, 340, count));
        EXPECT_THAT(heard, ElementsAre("began", "long enough", "out of ink", "ended")) << count;
        // Further points would have piled up on the limit.
        EXPECT_GT(Distance(ended.back(), ended[ended.size() - 2]), 0.01f) << count;
    }
}

TEST_F(PadTest, PointsTooNearOrOffThePadAreDropped) {
    pad.spacing = 10;
    int touches = 0;
    pad.OnTouching.Add(*this, [&touches] { ++touches; });
    // With a spacing of 10, the point at 9 is too near and the one at 10 just far enough. The two
    // at height 400 lie above the pad, whose edge is at 250. What remains is 10 + 200 = 210 units
    // long.
    Hold({{0, 0}, {9, 0}, {10, 0}, {10, 400}, {300, 400}, {10, 200}});

    EXPECT_THAT(pad.Path(), ElementsAre(kPadCenter, kPadCenter + Vec2(10, 0), kPadCenter + Vec2(10, 200)));
    EXPECT_EQ(pad.PathLength(), 210);
    EXPECT_EQ(touches, 5);
}

TEST_F(PadTest, ASecondFingerStartsAfreshAndAnyPrimaryReleaseEndsIt) {
    Hold(Line({-350, 0}, {350, 0}));
    Input::QueuePress(OnScreen({-350, 100}), 1);
    Input::QueueMove(OnScreen({300, 100}), 1);
    // The first finger is lifted while the second one is drawing, and this ends the second one's
    // stroke. Only its two points are reported, 650 units apart.
    Input::QueueRelease(OnScreen({350, 0}));
    Step();

    EXPECT_THAT(heard, ElementsAre("began", "long enough", "began", "long enough", "ended"));
    EXPECT_EQ(ended.size(), 2);
}

TEST_F(PadTest, PadPointsBecomePlanePointsAboutItsCentre) {
    const Stroke points{kPadCenter, kPadCenter + Vec2(500, 250), kPadCenter - Vec2(500, 250)};
    // Half the pad's height, 250, is the unit on both axes before the factors 1 and 3 apply: (500,
    // 250) becomes (2 * 1, 1 * 3).
    EXPECT_THAT(pad.CalculatePointsIn3D(points, 1, 3),
                ElementsAre(IsNear(Vec3(0)), IsNear(Vec3(2, 3, 0)), IsNear(Vec3(-2, -3, 0))));
}

class MultiPadTest : public DrawingTest {
protected:
    MultiPadTest() {
        Record(pad.OnDrawEnd, "ended");
        Record(pad.OnMinLengthReached, "long enough");
        Record(pad.OnPathCompleted, "out of ink");
    }

    std::size_t LinesShown() { return canvas.Object().FindAllInChildren<UiLine>().size(); }

    UIMultiPathDrawer& pad = AddMultiPad();
};

TEST_F(MultiPadTest, StrokesShareTheInkAndThenThePadLocks) {
    Draw(Line({-250, 0}, {250, 0}));
    // The strokes are 500 and 100 units long. Neither reaches the minimum alone, but together they
    // come to 600.
    Draw(Line({0, 100}, {100, 100}, 3));
    EXPECT_THAT(heard, ElementsAre("ended", "long enough"));
    EXPECT_EQ(LinesShown(), 1);

    Draw(Arc(187.3f, 340, 23));
    EXPECT_THAT(heard, ElementsAre("ended", "long enough", "ended", "out of ink"));
    EXPECT_EQ(pad.RemainingLength(), 0);

    // The ink is gone, so this stroke must leave no event, line or path behind.
    Draw(Line({-250, 0}, {250, 0}));
    EXPECT_EQ(heard.size(), 4);
    EXPECT_EQ(LinesShown(), 2);
    ASSERT_EQ(pad.MultiPath().All.size(), 3);
    EXPECT_EQ(pad.MultiPath().All[1].Path.size(), 3);
}

TEST_F(MultiPadTest, LeavingEndsAStrokeAndTapsCountTowardsTheLimit) {
    pad.maxPathCount = 2;
    // The point at height 400 is off the pad and ends the stroke there, so the points at 40 and 50
    // are not added although they are on the pad again.
    Draw({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {30, 400}, {40, 0}, {50, 0}});
    EXPECT_EQ(pad.TotalPathLength(), 30);

    // A tap has no length but takes the second of the two places, so the long stroke after it is
    // refused.
    Draw({{0, 0}});
    Draw(Line({-250, 0}, {250, 0}));
    EXPECT_THAT(heard, ElementsAre("ended"));
    EXPECT_EQ(pad.TotalPathLength(), 30);
}

TEST_F(DrawingTest, TheHandLeavesAPointEachFrameWhileItIsFollowed) {
    auto& hand = AddUi(canvas, "Hand", UiLayout::At(Anchor::kBottomLeft, {5, 6}, {80, 80}));
    auto& updater = hand.Object().Add<HandLineUpdater>();
    updater.handRect = hand;
    updater.uiLineRenderer = AddLine();
    // A reference to the line's own points, so it shows their state at each check without being
    // fetched again.
    const Stroke& shown = updater.uiLineRenderer->points;

    // The hand rests for these two frames and still leaves two equal points, as points go by
    // frames and not by distance.
    Step(2);
    hand.SetAnchoredPosition({50, 6});
    Step();
    updater.followingHand = false;
    Step();
    EXPECT_THAT(shown, ElementsAre(IsNear(Vec2(5, 6)), IsNear(Vec2(5, 6)), IsNear(Vec2(50, 6))));

    updater.ClearLineRenderer();
    updater.followingHand = true;
    Step();
    EXPECT_EQ(shown.size(), 1);
}

}  // namespace
