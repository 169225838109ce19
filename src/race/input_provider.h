/*
 * Copies pointer and joystick readings into the shared asset once a frame, events first and fields
 * after. Stick needs only Horizontal() and Vertical(), so either joystick type fits.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "race/player_input_data.h"
#include "race/screen_space_joytick.h"

/// Fills the shared input state, every frame, from the primary pointer and a joystick.
template <class Stick>
class InputProvider : public Component {
public:
    Ref<Stick> joystick;
    Ref<PlayerInputData> playerInputData;

private:
    void OnFrame() override {
        PlayerInputData& data = *playerInputData;
        if (Input::PrimaryPressed()) data.OnTapped.Raise();
        // Press and release are tested separately, so a frame that reports both raises tapped
        // before released.
        if (Input::PrimaryReleased()) data.OnReleased.Raise();

        data.Tapped = Input::PrimaryPressed();
        data.Released = Input::PrimaryReleased();
        data.Holding = Input::PrimaryHeld();
        data.Horizontal = joystick->Horizontal();
        data.Vertical = joystick->Vertical();
    }
};

using InputProviderNormalJoystick = InputProvider<Joystick>;
using InputProviderSsJoystick = InputProvider<ScreenSpaceJoytick>;
