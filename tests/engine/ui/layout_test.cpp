/*
 * Lays out rectangles on a canvas and checks where they land in pixels when the screen, the object
 * or its parent changes. Unless a test resizes the screen, the expected numbers are for 540 by 960
 * pixels, where a canvas unit is half a pixel.
 */
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

class LayoutTest : public EngineTest {
protected:
    Canvas& canvas = Spawn<Canvas>();
};

TEST_F(LayoutTest, TheReferenceFitsAndAnchorsHoldAtAnyShapeOfScreen) {
    UiRect& pad = AddUi(canvas, "Pad", UiLayout::Stretch({0, 0}, {1, 0.25f}, {40, 20}));
    UiRect& badge = AddUi(pad, "Badge", UiLayout::At(Anchor::kTopRight, {-50, -50}, {100, 100}));
    // The layout must hold for an object that is switched off as well.
    pad.Object().SetActive(false);

    // The scale is the smaller of width / 1080 and height / 1920: for 1920 by 480 that is
    // min(1.78, 0.25) = 0.25.
    const std::pair<IVec2, float> cases[] = {{{540, 960}, 0.5f}, {{1920, 480}, 0.25f}, {{1080, 4000}, 1}};
    for (const auto& [pixels, scale] : cases) {
        Screen::Resize(pixels);
        Step();
        const Vec2 padSpan = Vec2(pixels) * Vec2(1, 0.25f);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), scale);
        EXPECT_THAT(pad.Size(), IsNear(padSpan / scale - Vec2(80, 40)));
        EXPECT_THAT(pad.OffsetMin(), IsNear(Vec2(40, 20)));
        // The pad's corner lies (40, 20) units in from its span, and the badge another (50, 50),
        // which makes (90, 70).
        EXPECT_THAT(Vec2(badge.Object().Position()), IsNear(padSpan - Vec2(90, 70) * scale));
        EXPECT_THAT(badge.ScreenRect().size, IsNear(Vec2(100 * scale)));
    }
}

TEST_F(LayoutTest, MovingTheObjectMovesTheRectangleForGood) {
    UiRect& rect = AddUi(canvas, "Marker", UiLayout::At(Anchor::kBottomLeft, {100, 100}, {20, 20}));
    rect.Object().SetLocalPosition(rect.Object().LocalPosition() + Vec3(30, 0, 0));
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(130, 100)));

    Screen::Resize({2000, 1920});
    EXPECT_THAT(rect.ScreenRect().Center(), IsNear(Vec2(130, 100)));
}

TEST_F(LayoutTest, ScaleActsAboutThePivot) {
    UiRect& rect = AddUi(canvas, "Drawer", UiLayout::Centered({200, 400}).WithPivot(Anchor::kTop));
    rect.Object().SetLocalScale({1, 0.5f, 1});
    // Unscaled, the drawer covers y from 380 to 580. Halving it about the top keeps 580 and lifts
    // the bottom to 480.
    EXPECT_THAT(rect.ScreenRect().min, IsNear(Vec2(220, 480)));
    EXPECT_THAT(rect.ScreenRect().Max(), IsNear(Vec2(320, 580)));
}

TEST_F(LayoutTest, AnInstanceKeepsItsLayoutUnlessItIsPutAtAScreenPoint) {
    const Template<> coin("Coin", [](SceneObject& root) {
        root.Add<UiRect>().SetLayout(UiLayout::At(Anchor::kTopLeft, {}, {40, 40}));
    });
    UiRect& counter = AddUi(canvas, "Counter", UiLayout::Centered({200, 200}));

    const SceneObject& laidOut = coin.Instantiate({.parent = counter.Object()});
    // The counter covers 220 to 320 by 430 to 530 pixels, so this is its top left corner.
    EXPECT_THAT(laidOut.Position(), IsNear(Vec3(220, 530, 0)));

    SceneObject& flying = coin.Instantiate({.position = Vec3(33, 44, 12)});
    flying.SetParent(counter.Object());
    // Makes the parent lay out its children again, which must not pull the coin into its anchored
    // place.
    counter.SetSize({200, 200});
    EXPECT_THAT(flying.Position(), IsNear(Vec3(33, 44, 12)));
}

}  // namespace
