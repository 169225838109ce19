#pragma once

#include <chrono>

/// Spaces the frames of the real-time loop evenly, and sleeps in between.
class FrameClock {
public:
    /// Waits until the next frame is due, and returns the seconds since the last one.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};
