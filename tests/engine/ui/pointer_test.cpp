/*
 * Feeds strokes and clicks through the input queue and checks which canvas elements hear them.
 * Queued input takes effect in the next Step, after which tests look at heard, where probes and
 * buttons leave their notes in order. DrawStroke ends by lifting the finger, while Drag leaves it
 * down, so a test can go on from a held press.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_ui.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "support/pointer_helpers.h"

namespace {

// The centre of a 540 by 960 screen. Squares of 400 units are 200 pixels wide there, from 170 to
// 370 across and 380 to 580 up, so kOutside misses them.
constexpr Vec2 kMiddle{270, 480};
constexpr Vec2 kOutside{5, 5};

class Probe : public Component, public PointerListener {
public:
    Event<std::string> OnHeard;

    void OnPointerEnter(const PointerEvent&) override { OnHeard.Raise("enter"); }
    void OnPointerDown(const PointerEvent&) override { OnHeard.Raise("down"); }
    void OnDrag(const PointerEvent&) override { OnHeard.Raise("drag"); }
    void OnPointerUp(const PointerEvent&) override { OnHeard.Raise("up"); }
    void OnPointerExit(const PointerEvent&) override { OnHeard.Raise("exit"); }
};

class PointerTest : public EngineTest {
protected:
    static SceneObject& AddSquare(const Component& parent) {
        return AddUi<Image>(parent, "Square", UiLayout::Centered({400, 400})).Object();
    }

    Probe& AddProbe() {
        Probe& probe = AddSquare(canvas).Add<Probe>();
        probe.OnHeard.Add(*this, [this](const std::string& note) { heard.push_back(note); });
        return probe;
    }

    Button& AddButton(const Component& parent, const std::string& note) {
        Button& button = AddSquare(parent).Add<Button>();
        Record(button.OnClick, note);
        return button;
    }

    Canvas& canvas = Spawn<Canvas>();
};

TEST_F(PointerTest, AGestureBubblesToTheListenerAndStaysWithItOutside) {
    // The inner square is hit first but has no listener, so the events must climb to the probe
    // above it.
    AddSquare(AddProbe());
    DrawStroke({kMiddle, kMiddle + 1.0f, kOutside, kMiddle, kOutside});
    Step();
    EXPECT_THAT(heard,
                ElementsAre("enter", "down", "drag", "exit", "drag", "enter", "drag", "exit", "drag", "up"));
    EXPECT_TRUE(Input::PointerEvents().back().takenByCanvas);

    heard.clear();
    DrawStroke({kOutside, kMiddle});
    Step();
    // A finger that was pressed elsewhere only passes over: there is no down, drag or up, and
    // lifting it gives the exit.
    EXPECT_THAT(heard, ElementsAre("enter", "exit"));
    EXPECT_FALSE(Input::PointerEvents().front().takenByCanvas);
}

TEST_F(PointerTest, AnObjectThatGoesAwayMidGestureHearsNoMore) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& object) { object.DestroyImmediately(); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.Parent()->DestroyImmediately(); },
    };
    for (const auto& goAway : ways) {
        heard.clear();
        Probe& probe = AddProbe();
        probe.OnHeard.Add(*this, [&](const std::string& note) {
            if (note == "down") goAway(probe.Object());
        });
        DrawStroke({kMiddle, kMiddle + 1.0f});
        Step();
        EXPECT_THAT(heard, ElementsAre("enter", "down"));
    }
}

TEST_F(PointerTest, TheTopmostGraphicThatBlocksRaysTakesTheClick) {
    Canvas& overlay = Spawn<Canvas>();
    Button& over = AddButton(overlay, "overlay");
    AddButton(canvas, "first");
    Button& second = AddButton(canvas, "second");
    AddUi<Label>(canvas, "Caption");
    auto& group = overlay.Object().Add<CanvasGroup>();

    // The steps build on one another: each change stays in force for those after it. A button that
    // cannot be used still blocks the click; only blocksRays = false lets it through to the canvas
    // below.
    const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
        {[&] { overlay.sortOrder = -1; }, {"second"}},
        {[&] { overlay.sortOrder = 1; }, {"overlay"}},
        {[&] { over.interactable = false; }, {}},
        {[&] { over.interactable = true, group.interactable = false; }, {}},
        {[&] { group.blocksRays = false; }, {"second"}},
        {[&] {
             // Flattened to no height, the button has no area left to hit, so the one beneath it
             // gets the click.
             second.Object().SetLocalScale({1, 0, 1});
         },
         {"first"}},
    };
    for (const auto& [change, clicked] : steps) {
        heard.clear();
        change();
        Click(kMiddle);
        Step();
        EXPECT_EQ(heard, clicked);
    }
}

TEST_F(PointerTest, AButtonClicksOnlyWhenTheFingerThatPressedItLiftsOnIt) {
    Button& button = AddButton(canvas, "click");
    DrawStroke({kMiddle, kOutside});
    DrawStroke({kOutside, kMiddle});
    // The first finger stays down on the button, having left and come back. The second one
    // pressing and lifting there must neither click nor end that press.
    Drag({kMiddle, kOutside, kMiddle});
    Input::QueuePress(kMiddle, 1);
    Input::QueueRelease(kMiddle, 1);
    Step();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(button.IsPressed());

    Input::QueueRelease(kMiddle);
    Step();
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, TheJoystickLeansSnapsAndSpringsBack) {
    auto& stick = AddSquare(canvas).Add<Joystick>();
    stick.handle = AddUi(stick, "Handle", UiLayout::Centered({80, 80}));
    stick.deadZone = 0.1f;

    struct Case {
        Vec2 pixels;
        bool snaps;
        Vec2 value;
    };
    // The stick's half-width is 100 pixels, so (50, -20) reads (0.5, -0.2). (5, 5) is 0.07 long,
    // inside the dead zone of 0.1. With snapping, (50, -20) keeps x alone while (-30, 40) counts
    // on both axes, and 300 is held at 1.
    for (const Case& c :
         {Case{{50, -20}, false, {0.5f, -0.2f}}, Case{{5, 5}, false, {}}, Case{{50, -20}, true, {1, 0}},
          Case{{-30, 40}, true, {-1, 1}}, Case{{0, 300}, false, {0, 1}}}) {
        stick.snapX = stick.snapY = c.snaps;
        Drag({kMiddle, kMiddle + c.pixels});
        Step();
        EXPECT_THAT(Vec2(stick.Horizontal(), stick.Vertical()), IsNear(c.value));
    }
    // The handle stops at the edge too: 100 pixels are 200 canvas units.
    EXPECT_THAT(stick.handle->AnchoredPosition(), IsNear(Vec2(0, 200)));

    Input::QueueReleaseAll();
    Step();
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vec2(0));
}

class Counter : public Component, public ImmediateUiListener {
public:
    int clicks = 0;

    void OnImmediateUi(ImmediateUi& ui) override { clicks += ui.Button("Count") ? 1 : 0; }
};

TEST_F(PointerTest, AnImmediateButtonReportsEachClickOnceAndLeavesWithItsOwner) {
    auto& counter = Spawn<Counter>();
    // The button exists only once OnImmediateUi has run, so a frame must pass before it can be
    // found.
    Step();
    Click(*Scenes::FindFirst<Button>());
    Step(3);
    EXPECT_EQ(counter.clicks, 1);

    counter.SetEnabled(false);
    Step();
    EXPECT_FALSE(Scenes::FindFirst<Button>());
}

}  // namespace
