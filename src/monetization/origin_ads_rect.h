#pragma once

#include "engine/core/service.h"
#include "engine/ui/ui_rect.h"

/// The UI area in which a square native ad is shown together with a panel.
class OriginAdsRect : public Component {
public:
    static inline PerRun<bool> isShowing{false};

    Ref<UiRect> realTrans;  ///< What the ad covers: the largest square that fits.

    void ShowAds();
    static void HideAds();

private:
    void OnFirstFrame() override;
    void Init();

    Ref<UiRect> rectTrans;
};
