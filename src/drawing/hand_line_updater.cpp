/*
 * Adds the hand's position each frame while following, and copies the whole track to the line.
 */
#include "drawing/hand_line_updater.h"

void HandLineUpdater::ClearLineRenderer() {
    linePoints.clear();
    uiLineRenderer->points.clear();
}

void HandLineUpdater::OnFrame() {
    if (followingHand) linePoints.push_back(handRect->AnchoredPosition());
    uiLineRenderer->points = linePoints;
}
