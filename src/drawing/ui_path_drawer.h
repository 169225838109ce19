#pragma once

#include <vector>

#include "drawing/drawing_pad.h"
#include "engine/ui/ui_line.h"

namespace Brendix::Draw {

/// The pad of the race: one stroke at a time, which counts once it is `minLength` long. A shorter one stays
/// on the pad until the next press.
class UIPathDrawer : public DrawingPad {
public:
    UIPathDrawer() : DrawingPad(850) {}

    Ref<UiLine> uiLineRenderer;  ///< Shows the stroke, and holds its points.

    Event<> OnDrawBegan;
    Event<> OnDrawing;   ///< A position was handled during a stroke, whether or not it became a point.
    Event<> OnTouching;  ///< Any drag that began on the pad.
    Event<> OnMinLenghthReached;
    Event<const std::vector<Vec2>&> OnPathCompleted;  ///< The ink is used up; the stroke ends next.
    Event<const std::vector<Vec2>&> OnDrawEnd;

    std::vector<Vec2> Path() const { return uiLineRenderer->points; }
    float PathLength() const { return InkUsed(); }
    bool MinLengthReached() const { return minLengthReached; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;

    void StartDrawing();
    void Draw(Vec2 screenPosition);
    void AnnounceProgress();
    void FinishDrawing();
    void ResetLine(bool shown);

    bool drawing = false;
    bool isDraggingOnField = false;
    bool minLengthReached = false;
};

}  // namespace Brendix::Draw
