/*
 * Gathers points from press and drag into the line itself, and ends the stroke on release or when
 * the ink runs out. FinishDrawing is reached from the frame check, pointer up and Draw; it acts
 * only on a running stroke of at least minLength, so a second call for the same release does
 * nothing.
 */
#include "drawing/ui_path_drawer.h"

#include "engine/input/input.h"

namespace Brendix::Draw {

void UIPathDrawer::OnCreate() {
    ResetLine(false);
}

void UIPathDrawer::OnFrame() {
    if (Input::PrimaryReleased()) FinishDrawing();
}

void UIPathDrawer::OnPointerEnter(const PointerEvent& /*event*/) {
    isDraggingOnField = true;
}

void UIPathDrawer::OnPointerExit(const PointerEvent& /*event*/) {
    isDraggingOnField = false;
}

void UIPathDrawer::OnPointerDown(const PointerEvent& event) {
    StartDrawing();
    Draw(event.position);
}

void UIPathDrawer::OnDrag(const PointerEvent& event) {
    OnTouching.Raise();
    // Off the pad the stroke pauses, and it goes on when the pointer comes back.
    if (drawing && isDraggingOnField) Draw(event.position);
}

void UIPathDrawer::OnPointerUp(const PointerEvent& /*event*/) {
    FinishDrawing();
}

void UIPathDrawer::StartDrawing() {
    drawing = true;
    // A second finger can cut short a stroke that was long enough; the new one has to get there itself.
    minLengthReached = false;
    OnDrawBegan.Raise();
    // Follows the event, so its listeners can still see a short stroke left on the pad.
    ResetLine(true);
}

void UIPathDrawer::Draw(Vec2 screenPosition) {
    if (AddPointToPath(uiLineRenderer->points, screenPosition)) AnnounceProgress();
    OnDrawing.Raise();
}

void UIPathDrawer::AnnounceProgress() {
    if (MaxLengthReached()) {
        // FinishDrawing clears the points, so the full path is reported before it.
        OnPathCompleted.Raise(Path());
        FinishDrawing();
    }
    if (PathLength() > minLength && !minLengthReached) {
        minLengthReached = true;
        OnMinLenghthReached.Raise();
    }
}

void UIPathDrawer::FinishDrawing() {
    // Too short a stroke keeps drawing true and its points in place, until the next press resets
    // them.
    if (!drawing || PathLength() < minLength) return;
    drawing = false;
    OnDrawEnd.Raise(Path());
    minLengthReached = false;
    ResetLine(false);
}

void UIPathDrawer::ResetLine(bool shown) {
    RefillInk();
    uiLineRenderer->points.clear();
    uiLineRenderer->SetEnabled(shown);
}

}  // namespace Brendix::Draw
