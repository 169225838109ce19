/*
 * Collects strokes, each lasting until release, pad exit or the end of the shared ink. Each has
 * its own entry in strokes and its own line; Draw feeds the newest of both, so StartDrawing must
 * have run first. FinishDrawing then reports the stroke or drops its line.
 */
#include "drawing/ui_multi_path_drawer.h"

void UIMultiPathDrawer::OnCreate() {
    referenceUiLineRenderer->Object().SetActive(false);
}

void UIMultiPathDrawer::OnPointerDown(const PointerEvent& event) {
    if (MaxLengthReached() || std::ssize(strokes.All) >= maxPathCount) return;
    StartDrawing();
    Draw(event.position);
}

void UIMultiPathDrawer::OnDrag(const PointerEvent& event) {
    if (_drawing) Draw(event.position);
}

void UIMultiPathDrawer::OnPointerUp(const PointerEvent& /*event*/) {
    if (_drawing) FinishDrawing();
}

void UIMultiPathDrawer::OnPointerExit(const PointerEvent& /*event*/) {
    if (_drawing) FinishDrawing();
}

void UIMultiPathDrawer::StartDrawing() {
    currentLine = GenerateNewLineRenderer();
    strokes.All.emplace_back();
    _drawing = true;
    OnDrawBegan.Raise();
}

UiLine& UIMultiPathDrawer::GenerateNewLineRenderer() const {
    const UiLine& reference = *referenceUiLineRenderer;
    auto& line = AddUi<UiLine>(*reference.Object().Parent(), "Stroke", reference.Rectangle().Layout());
    line.color = reference.color;
    line.thickness = reference.thickness;
    return line;
}

void UIMultiPathDrawer::Draw(Vec2 screenPosition) {
    std::vector<Vec2>& stroke = strokes.All.back().Path;
    if (!AddPointToPath(stroke, screenPosition)) return;
    // The point as the pad stored it, which need not equal the screen position.
    const Vec2 point = stroke.back();
    currentLine->points.push_back(point);

    if (MaxLengthReached()) {
        // Ending the stroke first puts OnDrawEnd ahead of OnPathCompleted. OnDrawing for this last
        // point still follows both.
        FinishDrawing();
        OnPathCompleted.Raise(MultiPath());
    }
    // Counts the ink of all strokes together, and fires once, as nothing here resets the flag.
    if (TotalPathLength() >= minLength && !_minLengthReached) {
        _minLengthReached = true;
        OnMinLengthReached.Raise();
    }
    OnDrawing.Raise(point);
}

void UIMultiPathDrawer::FinishDrawing() {
    _drawing = false;
    const std::vector<Vec2> stroke = strokes.All.back().Path;
    // With a minimum of 4, a stroke of three points loses its line but stays in strokes.
    if (std::ssize(stroke) < minLineRendererPoints) {
        currentLine->Object().Destroy();
    } else {
        OnDrawEnd.Raise(stroke);
    }
}
