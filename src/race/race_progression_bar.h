#pragma once

#include "engine/core/shared_variable.h"
#include "engine/ui/ui_rect.h"

/// Slides a marker for each racer along a bar that stands for the whole track.
class RaceProgressionBar : public Component {
public:
    Ref<UiRect> progressionImage;
    Ref<UiRect> playerPosImage;  ///< Anchored, like the rival's marker, at the left end of the bar.
    Ref<UiRect> enemyPosImage;
    float moveSpeed = 5;  ///< Smoothing rate, per second.
    SharedValue<float> playerProgressionRatio;
    SharedValue<float> enemyProgressionRatio;

private:
    void OnFrame() override;
    void MoveMarker(UiRect& marker, float ratio) const;
};
