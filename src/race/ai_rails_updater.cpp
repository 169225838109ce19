/*
 * Picks a new shape and attaches the matching rails on both sides before telling its listeners.
 */
#include "race/ai_rails_updater.h"

#include "engine/core/random.h"

void AIRailsUpdater::AttachRails() {
    currentRailIndex = PickRailIndex();
    Rail& left = railPoolLeft->ChangeRail(currentRailIndex);
    Rail& right = railPoolRight->ChangeRail(currentRailIndex);
    railUpdaterLeft->AttachRail(left);
    railUpdaterRight->AttachRail(right);
    OnRailsUpdated.Raise();
}

int AIRailsUpdater::PickRailIndex() const {
    const int count = railPoolLeft->PoolSize();
    Require(count > 0, "the rival's pool has no rails");
    if (count == 1) return 0;

    // Drawn again until it differs from the current one; with a single rail this would never end,
    // hence the return above.
    int index = currentRailIndex;
    while (index == currentRailIndex) index = Random::Shared().Int(0, count);
    return index;
}
