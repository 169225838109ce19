#pragma once

#include "race/rail_finder.h"

/// Reports, once, that nothing has been under the player's vehicle for too long.
class FallFailHandler : public Component {
public:
    Ref<RailFinder> railFinder;
    float airDurationToFail = 1;  ///< Seconds.
    Event<> OnFailed;

private:
    void OnFrame() override;

    float timer = 0;
    bool failed = false;
};
