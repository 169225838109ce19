#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// An invisible joystick over the whole screen. It reads how far the held pointer moved in this frame.
class ScreenSpaceJoytick : public Component {
public:
    float screenThresholdRatio = 0.5f;  ///< The travel that reads as 1, in screen widths on both axes.
    float minThreshold = 0.02f;         ///< Values up to this size read as 0.
    bool useUnscaledDeltaTime = false;
    bool useSmoothInput = false;
    float xLerpSpeed = 5;  ///< Smoothing rates, per second.
    float yLerpSpeed = 5;
    bool debug = false;

    /// From -1 to 1.
    float Horizontal() const { return _horizontal; }
    float Vertical() const { return _vertical; }

protected:
    void OnFirstFrame() override;

private:
    void OnFrame() override;
    void Drag(Vec2 pointer);
    float Follow(float value, float travel, float lerpSpeed) const;

    float _horizontal = 0;
    float _vertical = 0;
    float _screenWidth = 1;
    bool _dragging = false;
    Vec2 _start;  ///< The pointer a frame ago, in screen widths.
};
