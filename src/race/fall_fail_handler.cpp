/*
 * Counts the frame time since the rail finder last had a hit.
 */
#include "race/fall_fail_handler.h"

#include "engine/core/time.h"

void FallFailHandler::OnFrame() {
    if (failed) return;
    if (railFinder->HasHit()) timer = 0;
    timer += Time::Delta();
    failed = timer > airDurationToFail;
    if (failed) OnFailed.Raise();
}
