#pragma once

#include <vector>

#include "drawing/drawing_pad.h"
#include "engine/ui/ui_line.h"

/// The points of one stroke.
struct UILinePath {
    std::vector<Vec2> Path;
};

/// Every stroke begun on a pad, in order.
struct MultiUILinePath {
    std::vector<UILinePath> All;
};

/// A pad for a shape of several strokes. They share its ink, and when that is used up it locks for good.
class UIMultiPathDrawer : public Brendix::Draw::DrawingPad {
public:
    UIMultiPathDrawer() : DrawingPad(1200) {}

    /// A stroke of fewer points vanishes unreported, but has used its ink and counts as a stroke.
    int minLineRendererPoints = 4;
    int maxPathCount = 100;
    Ref<UiLine> referenceUiLineRenderer;  ///< Hidden; each stroke gets a line like it, beside it.

    Event<> OnDrawBegan;
    Event<Vec2> OnDrawing;  ///< A point was accepted.
    Event<const std::vector<Vec2>&> OnDrawEnd;
    Event<> OnMinLengthReached;
    Event<const MultiUILinePath&> OnPathCompleted;

    MultiUILinePath MultiPath() const { return strokes; }
    float TotalPathLength() const { return InkUsed(); }
    bool MinLengthReached() const { return _minLengthReached; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void StartDrawing();
    UiLine& GenerateNewLineRenderer() const;
    void Draw(Vec2 screenPosition);
    void FinishDrawing();

    MultiUILinePath strokes;
    Ref<UiLine> currentLine;
    bool _drawing = false;
    bool _minLengthReached = false;
};
