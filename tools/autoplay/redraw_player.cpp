/*
 * Runs a fixed sequence, one frame at a time: wrong stroke, wait until stuck, fitting stroke, then
 * watch for the obstacle to fall behind. The optional fields of the record double as the state,
 * and the drawEnded events, not the calls to Draw, set the start and redraw times.
 */
#include "autoplay/redraw_player.h"

#include "content/game_assets.h"

namespace {

/// Long enough for a vehicle that got onto a wall to be seen on it, in game seconds.
constexpr double kSecondsAfterClearing = 0.5;
/// A redraw that has not cleared the obstacle by then never will.
constexpr double kMostSecondsAfterRedrawing = 20;

}  // namespace

RedrawPlayer::RedrawPlayer(Stroke wrong, Stroke fitting)
    : wrong(std::move(wrong)), fitting(std::move(fitting)) {
    Assets().drawEnded.Add(*this, [this] {
        if (++drawingsTaken == 1) startTime = Time::Now();
        if (drawingsTaken == 2) seen.redrawnAt = Time::Now() - startTime;
    });
}

void RedrawPlayer::Play() {
    finger.Update();

    const float z = Assets().playerPosition.Value().z;
    if (!started) {
        finger.Draw(wrong, kDrawingSeconds);
        started = true;
        stuckWatch.Restart(z);
        return;
    }
    if (!seen.stuckAt) {
        // startTime is set only when the first drawing ends, so nothing is timed before that.
        if (drawingsTaken == 0 || !stuckWatch.IsStuck(z)) return;
        seen.stuckAt = Time::Now() - startTime;
        seen.stuckZ = z;
        seen.stuckY = Assets().playerPosition.Value().y;
        seen.obstacle = ObstacleAhead();
        finger.Draw(fitting, kDrawingSeconds);
        return;
    }
    if (seen.redrawnAt) {
        const float rise = Assets().playerPosition.Value().y - seen.stuckY;
        // The first sample stands in for the missing maximum, so heights that stay below the stuck
        // point give a negative rise: -0.5 then -0.2 keeps -0.2.
        seen.highestRise = std::max(seen.highestRise.value_or(rise), rise);
    }
    if (seen.redrawnAt && !seen.clearedAt && seen.obstacle && z > ClearingZ(*seen.obstacle)) {
        seen.clearedAt = Time::Now() - startTime;
    }
}

bool RedrawPlayer::IsDone() const {
    const double elapsed = Time::Now() - startTime;
    if (seen.clearedAt) return elapsed > *seen.clearedAt + kSecondsAfterClearing;
    return seen.redrawnAt && elapsed > *seen.redrawnAt + kMostSecondsAfterRedrawing;
}
