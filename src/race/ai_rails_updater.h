#pragma once

#include "race/rail_pool.h"
#include "race/rail_updater.h"

/// Gives the rival another of its prebuilt shapes, chosen at random.
class AIRailsUpdater : public Component {
public:
    Ref<RailPool> railPoolLeft;
    Ref<RailPool> railPoolRight;  ///< The same shapes as on the left, in the same order.
    Ref<RailUpdater> railUpdaterLeft;
    Ref<RailUpdater> railUpdaterRight;
    Event<> OnRailsUpdated;

    void AttachRails();

private:
    int PickRailIndex() const;

    int currentRailIndex = 0;
};
