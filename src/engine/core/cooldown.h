#pragma once

#include "engine/core/time.h"

/// Lets something happen at most once a period, in game time. The start of the game counts as the first time.
class Cooldown {
public:
    /// If `period` seconds have passed since the last time, makes this the last time and returns true.
    bool TryRestart(float period) {
        if (Time::Now() - lastTime < period - kTolerance) return false;
        lastTime = Time::Now();
        return true;
    }

private:
    /// Keeps rounding from stretching a period of whole physics steps by one more.
    static constexpr double kTolerance = 1e-5;

    double lastTime = 0;
};
