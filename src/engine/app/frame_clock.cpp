#include "engine/app/frame_clock.h"

#include <thread>
#include <utility>

float FrameClock::StartFrame() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

void FrameClock::WaitUntilDue(int framesPerSecond) {
    const Clock::time_point before = Clock::now();
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    asleep += now - before;

    // Counting from when the frame was due makes up for oversleeping, but not for whole frames lost.
    const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    due = (now - due < period ? due : now) + period;
}
