/*
 * Eases both markers toward their racers' share of the bar's width.
 */
#include "race/race_progression_bar.h"

#include "engine/core/time.h"

void RaceProgressionBar::OnFrame() {
    MoveMarker(*playerPosImage, playerProgressionRatio.Value());
    MoveMarker(*enemyPosImage, enemyProgressionRatio.Value());
}

void RaceProgressionBar::MoveMarker(UiRect& marker, float ratio) const {
    Vec2 position = marker.AnchoredPosition();
    // At moveSpeed 5 and a 0.02 s frame, a marker covers a tenth of the remaining gap.
    position.x = Lerp(position.x, progressionImage->Width() * ratio, moveSpeed * Time::Delta());
    marker.SetAnchoredPosition(position);
}
