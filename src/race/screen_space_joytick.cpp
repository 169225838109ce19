/*
 * Turns the pointer's movement since the last frame into a stick value. A press sets the start
 * point, each held frame measures from it and moves it on, and a release zeroes both axes.
 */
#include "race/screen_space_joytick.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

void ScreenSpaceJoytick::OnFirstFrame() {
    _screenWidth = Screen::Size().x;
}

void ScreenSpaceJoytick::OnFrame() {
    const Vec2 pointer = Input::PointerPosition() / _screenWidth;
    if (Input::PrimaryPressed()) {
        _dragging = true;
        _start = pointer;
    }
    if (Input::PrimaryReleased()) {
        _dragging = false;
        _horizontal = _vertical = 0;
    }
    // On the frame of the press the start equals the pointer, so the travel is zero.
    if (_dragging && Input::PrimaryHeld()) Drag(pointer);

    if (std::abs(_horizontal) <= minThreshold) _horizontal = 0;
    if (std::abs(_vertical) <= minThreshold) _vertical = 0;
    if (debug) Log::Info("hor : {} , ver : {}", _horizontal, _vertical);
}

void ScreenSpaceJoytick::Drag(Vec2 pointer) {
    _horizontal = Follow(_horizontal, pointer.x - _start.x, xLerpSpeed);
    _vertical = Follow(_vertical, pointer.y - _start.y, yLerpSpeed);
    _start = pointer;
}

float ScreenSpaceJoytick::Follow(float value, float travel, float lerpSpeed) const {
    // With the ratio at 0.5, moving a tenth of the screen's width in one frame gives 0.2.
    const float raw = travel / screenThresholdRatio;
    const float seconds = useUnscaledDeltaTime ? Time::RealDelta() : Time::Delta();
    return std::clamp(useSmoothInput ? Lerp(value, raw, lerpSpeed * seconds) : raw, -1.0f, 1.0f);
}
