#include "race/ai_rails_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

// The threshold is drawn anew each frame, which favours early switches.
void AIRailsController::OnFrame() {
    timer += Time::Delta();
    if (timer < Random::Shared().Float(minUpdatePeriod, maxUpdatePeriod)) return;
    timer = 0;
    railsUpdater->AttachRails();
}

Routine AIRailsController::AttachFirstRails() {
    co_await Seconds(firstUpdateDelay);
    railsUpdater->AttachRails();
}
