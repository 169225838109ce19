#include "content/ui/drawing_card.h"

#include "engine/ui/rounded_panel.h"
#include "engine/ui/ui_line.h"

using Brendix::Draw::UIPathDrawer;

namespace {

/// Half its height is one world unit.
constexpr Vec2 kPadSize{1000, 500};
/// Leaves the strip below it to the banner.
constexpr float kPadBottom = 126;
constexpr Color kInk = Rgb(0x2f7bff);

}  // namespace

DrawingCard AddDrawingCard(Canvas& canvas) {
    auto& group = AddUi<CanvasGroup>(canvas, "Drawing card");
    group.blocksRays = false;

    auto& card = AddUi<RoundedPanel>(
        group, "Pad", UiLayout::At(Anchor::kBottom, {0, kPadBottom + kPadSize.y / 2}, kPadSize));
    card.cornerRadius = 56;

    auto& line = AddUi<UiLine>(group, "Stroke");
    line.thickness = 28;

    auto& pad = card.Object().Add<UIPathDrawer>();
    pad.canvas = canvas;
    pad.uiLineRenderer = line;
    pad.spacing = 14;
    pad.minLength = 300;
    pad.OnDrawBegan.Add(line, [&line] { line.color = Lerp(kWhite, kInk, 0.3f); });
    pad.OnMinLenghthReached.Add(line, [&line] { line.color = kInk; });
    return {pad, group};
}
