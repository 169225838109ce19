/*
 * Feeds queued pointer input to two kinds of joystick provider and checks the values that land in
 * a PlayerInputData asset. The fixture wires the first provider to `stick` and `data`; Drag moves
 * the pointer, steps one frame and reads `data` back. The last test has its own provider and
 * asset, so it ignores what Drag returns.
 */
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "race/input_data_listener.h"
#include "race/input_provider.h"
#include "support/engine_test.h"

namespace {

class TouchInputTest : public EngineTest {
protected:
    TouchInputTest() : EngineTest({.screenSize = {1080, 1920}}) {
        auto& provider = Spawn<InputProviderSsJoystick>();
        provider.joystick = stick;
        provider.playerInputData = data;
    }

    Vec2 Drag(Vec2 pixels) {
        Input::QueueMove(Input::PointerPosition() + pixels);
        Step();
        return {data.Horizontal, data.Vertical};
    }

    ScreenSpaceJoytick& stick = Spawn<ScreenSpaceJoytick>();
    PlayerInputData& data = CreateAsset<PlayerInputData>();
};

TEST_F(TouchInputTest, TheStickReadsEachFramesTravelInScreenWidths) {
    Input::QueuePress({100, 900});
    Step();
    // Half the width of 1080 counts as 1, so 54 / 540 = 0.1 and -108 / 540 = -0.2.
    EXPECT_THAT(Drag({54, -108}), IsNear(Vec2(0.1f, -0.2f)));
    // 600 / 540 = 1.11 comes out as 1, and 10 / 540 = 0.02 as 0.
    EXPECT_THAT(Drag({10, 600}), IsNear(Vec2(0, 1)));
    EXPECT_THAT(Drag({0, 0}), IsNear(Vec2(0, 0)));
    EXPECT_TRUE(data.Holding);

    stick.useSmoothInput = true;
    // With smoothing, a raw 1 moves the value by only 5/60 in a frame of 1/60 s.
    EXPECT_THAT(Drag({540, 0}), IsNear(Vec2(5.0f / 60, 0)));
    Input::QueueReleaseAll();
    Step();
    EXPECT_EQ(data.Horizontal, 0);
    EXPECT_THAT(Drag({-540, 0}), IsNear(Vec2(0, 0)));
}

TEST_F(TouchInputTest, ATapWithinOneFrameIsHeardInOrderAheadOfTheFlags) {
    auto& listener = Spawn<InputDataListener>([this](auto& made) { made.inputData = data; });
    // Tapped must still be false while listeners run; "late" would show that the flag was set
    // first.
    listener.OnTapped.Add(*this, [this] { heard.emplace_back(data.Tapped ? "late" : "tapped"); });
    Record(listener.OnReleased, "released");

    for (const bool enabled : {true, false}) {
        listener.SetEnabled(enabled);
        Input::QueuePress({100, 100});
        Input::QueueRelease({400, 100});
        Step();
        EXPECT_TRUE(data.Tapped && data.Released && !data.Holding);
        // The disabled listener of the second pass adds nothing to the two notes of the first,
        // though the flags are still set.
        EXPECT_THAT(heard, ElementsAre("tapped", "released"));
    }
}

TEST_F(TouchInputTest, TheOnScreenStickGivesItsLeanForAsLongAsItIsHeld) {
    Image& base = AddUi<Image>(Spawn<Canvas>(), "Stick", UiLayout::Centered({400, 400}));
    auto& provider = Spawn<InputProviderNormalJoystick>();
    provider.joystick = base.Object().Add<Joystick>();
    provider.playerInputData = CreateAsset<PlayerInputData>();

    Input::QueuePress(Screen::Size() / 2.0f);
    Step();
    Drag({100, -40});
    Step(3);
    const PlayerInputData& held = *provider.playerInputData;
    // Half of the 400 pixels is a full lean: 100 / 200 = 0.5 and -40 / 200 = -0.2. Frames without
    // movement keep it.
    EXPECT_THAT(Vec2(held.Horizontal, held.Vertical), IsNear(Vec2(0.5f, -0.2f)));
}

}  // namespace
