#include "content/ui/drawing_card.h"

#include "content/art/racer_model.h"
#include "content/ui/theme.h"
#include "engine/ui/ui_line.h"

using Brendix::Draw::UIPathDrawer;
using namespace Theme;

namespace {

// Canvas units; half the pad's height is one unit of the world.
constexpr float kShortestStroke = 300;
constexpr float kPointSpacing = 14;

UIPathDrawer& AddPad(SceneObject& card, Canvas& canvas, UiLine& line) {
    auto& pad = card.Add<UIPathDrawer>();
    pad.canvas = canvas;
    pad.uiLineRenderer = line;
    pad.spacing = kPointSpacing;
    pad.minLength = kShortestStroke;

    // Faint until it is long enough to count.
    pad.OnDrawBegan.Add(line, [&line] { line.color = Lerp(kWhite, kPlayerLivery.rails, 0.28f); });
    pad.OnMinLenghthReached.Add(line, [&line] { line.color = kPlayerLivery.rails; });
    return pad;
}

void AddPrompt(const RoundedPanel& card, UIPathDrawer& pad) {
    Label& prompt = AddText(card, "", UiLayout::At(Anchor::kBottom, {0, 52}, {900, 38}), kFaintInk);
    const auto say = [&prompt](const char* words) {
        return [&prompt, words] { prompt.text = fmt::format("{} {}", Icon::kPencil, words); };
    };
    say("在这里画轮子  Draw a wheel here")();
    pad.OnDrawBegan.Add(prompt, say("再画长一点  Keep going"));
    pad.OnMinLenghthReached.Add(prompt, say("松手出发  Let go to roll"));
    pad.OnDrawEnd.Add(prompt, say("随时重画  Redraw at any time"));
}

}  // namespace

DrawingCard AddDrawingCard(Canvas& canvas) {
    auto& group = AddUi<CanvasGroup>(canvas, "Drawing card");
    group.blocksRays = false;

    // The pad reads the strokes' origin from its offset, so that offset must be its place on the screen.
    RoundedPanel& card = AddCard(group, "Pad", kPadArea);
    card.Object().Get<UiRect>().AnchorAtLowerLeft();
    card.outlineWidth = 8;
    card.outlineColor = kMist;

    auto& line = AddUi<UiLine>(group, "Stroke");
    line.thickness = 30;

    UIPathDrawer& pad = AddPad(card.Object(), canvas, line);
    AddPrompt(card, pad);
    return {pad, group};
}
