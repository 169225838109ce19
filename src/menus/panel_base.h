#pragma once

#include "engine/ui/canvas_group.h"

/// A panel that is shown and hidden through its canvas group.
class PanelBase : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    bool isShowing = false;
    bool showOriginAds = false;  ///< Whether the native ad rectangle comes and goes with the panel.

    virtual void Show();
    virtual void Hide();

private:
    void SetShowing(bool showing);
};
