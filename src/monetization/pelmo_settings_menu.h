#pragma once

#include "engine/scene/component.h"

/// Shows the publisher's cross-promotion, and opens its privacy settings.
class PelmoSettingsMenu : public Component {
public:
    bool showCrossPromoOnGdprClosed = true;

    void ShowGdpr();
    void HideCrossPromo();

private:
    void OnFirstFrame() override;
};
