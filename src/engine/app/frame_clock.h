#pragma once

#include <chrono>

/// Paces the real-time loop. A frame is worked out as soon as the last one is on the screen, and shown
/// when it is due, so that the player sees frames at an even beat however long each took to make.
class FrameClock {
public:
    /// Begins the next frame, and returns the seconds since the last one began.
    float StartFrame();
    /// Sleeps until the frame that was begun is due to be shown.
    void WaitUntilDue(int framesPerSecond);
    /// All the time spent in `WaitUntilDue`.
    double SecondsAsleep() const { return std::chrono::duration<double>(asleep).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
    Clock::duration asleep{};
};
