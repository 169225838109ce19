#pragma once

#include "monetization/zarn_ads_manager.h"

/// Reports the start of the game to the channel's statistics, once in a run.
class StartupReporter : public Component {
private:
    void OnFirstFrame() override {
        if (reported) return;
        reported = true;
        ZarnAdsManager::OnLoading();
    }

    static inline PerRun<bool> reported{false};
};
