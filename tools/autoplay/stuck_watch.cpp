/*
 * Measures the time since z last gained more than kHeadway or the clock was restarted; smaller
 * gains add up against the unmoved furthestZ.
 */
#include "autoplay/stuck_watch.h"

#include "engine/core/time.h"

namespace {

constexpr float kHeadway = 0.75f;
constexpr double kPatience = 1.5;  // Game seconds.

}  // namespace

void StuckWatch::Restart(float z) {
    furthestZ = z;
    RestartClock();
}

void StuckWatch::RestartClock() {
    progressTime = Time::Now();
}

bool StuckWatch::IsStuck(float z) {
    if (z > furthestZ + kHeadway) Restart(z);
    return Time::Now() - progressTime >= kPatience;
}
