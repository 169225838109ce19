#pragma once

#include "race/ai_rails_updater.h"

/// Decides when the rival switches its rails.
class AIRailsController : public Component {
public:
    Ref<AIRailsUpdater> railsUpdater;
    float minUpdatePeriod = 5;      ///< Least seconds between two switches.
    float maxUpdatePeriod = 5;      ///< Most seconds between two switches.
    float firstUpdateDelay = 0.3f;  ///< Seconds from creation to the first rails.

    void UpdateMinUpdatePeriod(float period) { minUpdatePeriod = period; }
    void UpdateMaxUpdatePeriod(float period) { maxUpdatePeriod = period; }

protected:
    void OnCreate() override { StartRoutine(AttachFirstRails()); }

private:
    void OnFrame() override;
    Routine AttachFirstRails();

    float timer = 0;
};
