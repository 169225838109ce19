/*
 * Queues pointer and key events and checks what a frame makes of them. Queued events stay
 * invisible until Step publishes them as the event list and the primary pointer's state; the next
 * Step replaces both, while the pointer's position lasts.
 */
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace {

using enum PointerPhase;

class InputTest : public EngineTest {
protected:
    static std::vector<PointerPhase> Phases() {
        std::vector<PointerPhase> phases;
        for (const PointerEvent& event : Input::PointerEvents()) phases.push_back(event.phase);
        return phases;
    }
};

TEST_F(InputTest, ATapAndAKeyWithinOneFrameShowForThatFrameOnly) {
    Input::QueuePress({1, 1});
    Input::QueueMove({2, 2});
    Input::QueueMove({3, 3});
    Input::QueueRelease({4, 4});
    Input::QueueKey(Key::Back);
    EXPECT_FALSE(Input::PrimaryPressed());

    Step();
    EXPECT_THAT(Phases(), ElementsAre(Press, Move, Move, Release));
    // Pressed and released tell what happened during the frame, held tells how it ended, so a
    // whole tap sets the first two and not the third.
    EXPECT_TRUE(Input::PrimaryPressed() && Input::PrimaryReleased() && !Input::PrimaryHeld());
    EXPECT_TRUE(Input::KeyPressed(Key::Back) && !Input::KeyPressed(Key::M));

    Step();
    EXPECT_THAT(Phases(), IsEmpty());
    EXPECT_FALSE(Input::PrimaryPressed() || Input::PrimaryReleased() || Input::KeyPressed(Key::Back));
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 4));
}

TEST_F(InputTest, ASecondFingerLeavesThePrimaryPointerAlone) {
    // The first finger down becomes the primary pointer, whatever its id. The second one still
    // appears in the event list.
    Input::QueuePress({10, 10}, 7);
    Step();
    Input::QueuePress({50, 50}, 8);
    Input::QueueMove({60, 60}, 8);
    Input::QueueRelease({60, 60}, 8);
    Step();

    EXPECT_THAT(Phases(), ElementsAre(Press, Move, Release));
    EXPECT_TRUE(Input::PrimaryHeld() && !Input::PrimaryPressed() && !Input::PrimaryReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST_F(InputTest, GesturesStayWholeWhenEventsGetLost) {
    // A release and a move without a press are dropped. The second press first ends the one still
    // open, and the last call ends the second, which makes two complete pairs.
    Input::QueueRelease({1, 1});
    Input::QueueMove({2, 2});
    Input::QueuePress({3, 3});
    Input::QueuePress({4, 4});
    Input::QueueReleaseAll();
    Step();

    EXPECT_THAT(Phases(), ElementsAre(Press, Release, Press, Release));
    EXPECT_FALSE(Input::PrimaryHeld());
}

}  // namespace
