#pragma once

#include "monetization/exit_view.h"

/// Answers the back key with an exit dialog. The M key flips the simulated readiness of rewarded videos.
class ExitDetector : public Component {
public:
    Ref<ExitView> exitPopup;  ///< For channels without a dialog of their own.

private:
    void OnFrame() override;

    void OfferExit();
};
