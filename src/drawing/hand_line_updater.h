#pragma once

#include <vector>

#include "engine/ui/ui_line.h"

/// Draws the track of a moving hand graphic, as if it were a finger on the pad.
class HandLineUpdater : public Component {
public:
    Ref<UiLine> uiLineRenderer;  ///< Its lower-left corner belongs on the hand's anchor.
    Ref<UiRect> handRect;
    bool followingHand = true;

    void ClearLineRenderer();

private:
    void OnFrame() override;

    std::vector<Vec2> linePoints;
};
