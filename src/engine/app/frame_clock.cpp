#include "engine/app/frame_clock.h"

#include <thread>
#include <utility>

float FrameClock::WaitForFrame(int framesPerSecond) {
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();

    // Counting from when the frame was due makes up for oversleeping, but not for whole frames lost.
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    due = (now - due < period ? due : now) + period;
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}
