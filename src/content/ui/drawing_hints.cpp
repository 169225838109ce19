/*
 * Gives some early levels a hint over the drawing pad: a bubble of words and a hand that draws a
 * useful shape again and again. A table pairs ranges of levels with a shape and its text, and each
 * row gets its own parent object carrying the level condition. The shape's points are turned into
 * a path over time once, and an animator's pose then moves the fingertip along it while the trail
 * component holds the line. The pad's own events put the hand and the words away.
 */
#include "content/ui/drawing_hints.h"

#include "content/game_assets.h"
#include "content/shapes/stock_shapes.h"
#include "content/ui/theme.h"
#include "drawing/hand_line_updater.h"
#include "engine/core/gradient.h"
#include "engine/render/animator.h"
#include "framework/auto_disable.h"

using namespace Theme;

namespace {

struct Hint {
    int firstLevel;
    int lastLevel;
    Shape shape;
    const char* chinese;
    const char* english;
};

// The ranges share no level, because the hints lie in the same area and two at once would cover
// each other.
constexpr Hint kHints[] = {
    {1, 2, Shape::Arc, "画一个形状，它就是你的轮子", "Draw a shape: it becomes your wheels"},
    {3, 3, Shape::Stick, "长的形状能翻墙", "Long shapes climb walls"},
    {4, 4, Shape::Ring, "遇到隧道，就改画小的", "At a tunnel, redraw something small"},
};

constexpr float kStrokeSeconds = 1.1f;
constexpr float kRestSeconds = 0.7f;
/// Lifts the hinted shape clear of the pad's prompt.
constexpr Vec2 kLift{0, 75};

/// Where the finger is at each second of drawing `shape` at an even pace.
Keyframes<Vec2> TimedStroke(Shape shape) {
    Keyframes<Vec2> path;
    // Each key's time first holds the distance drawn so far, and the last loop scales it to
    // seconds. Points at distances 0, 100 and 300 get the times 0, 0.37 and 1.1. The stroke needs
    // some length, since that is the divisor.
    float length = 0;
    for (const Vec2 point : StrokeOf(shape)) {
        if (!path.keys.empty()) length += Distance(path.keys.back().value, point + kLift);
        path.keys.push_back({length, point + kLift});
    }
    for (auto& key : path.keys) key.time *= kStrokeSeconds / length;
    return path;
}

SceneObject& AddHand(const UiRect& padArea, Shape shape) {
    auto& line = AddUi<UiLine>(padArea, "Hand line", UiLayout::Centered({}));
    line.thickness = 26;
    line.color = Lerp(kWhite, kBlue, 0.45f);

    const Keyframes<Vec2> path = TimedStroke(shape);
    UiRect& fingertip = AddUi(line, "Hand", UiLayout::Centered({}, path.Evaluate(0)));
    Outline(AddText(fingertip, Icon::kHand, UiLayout::Centered(Vec2(150), {4, -42}), kWhite));

    SceneObject& object = line.Object();
    auto& animator = object.Add<Animator>();  // First, so that the line follows the hand of this frame.
    auto& trail = object.Add<HandLineUpdater>();
    trail.uiLineRenderer = line;
    trail.handRect = fingertip;

    const auto draw = [&trail, path, before = 0.0f](float seconds) mutable {
        // A round takes 1.1 + 0.7 = 1.8 seconds, so 2 seconds in, the hand is 0.2 into its second
        // round. The final 0.7 lie past the path's last key.
        const float now = std::fmod(seconds, kStrokeSeconds + kRestSeconds);
        // The time only falls when a round begins again. The old line is cleared then, before the
        // hand is put back at the start. The last time lives inside the lambda, which is why that
        // is mutable.
        if (now < std::exchange(before, now)) trail.ClearLineRenderer();
        trail.handRect->SetAnchoredPosition(path.Evaluate(now));
    };
    animator.states = {{.trigger = "Draw", .pose = draw}};
    return object;
}

void AddWords(const UiRect& padArea, const Hint& hint) {
    RoundedPanel& bubble =
        AddPill(padArea, "Words", UiLayout::At(Anchor::kTop, {0, 92}, {860, 140}), kInk.WithAlpha(0.85f));
    AddText(bubble, hint.chinese, UiLayout::Centered({760, 48}, {0, 25}), kWhite);
    AddText(bubble, hint.english, UiLayout::Centered({760, 38}, {0, -29}), kYellow);
}

}  // namespace

void AddDrawingHints(const DrawingCard& card) {
    for (const Hint& hint : kHints) {
        auto& levels = AddUi<AutoToggleUsingLevelCondition>(card.group, "Hint", kPadArea);
        levels.levelSystem = Assets().levelSystem;
        levels.minLevelNumberToEnable = hint.firstLevel;
        levels.maxLevelNumberToEnable = hint.lastLevel;

        const UiRect& padArea = levels.Object().Get<UiRect>();
        AddWords(padArea, hint);
        // The hand is switched off by itself, so the words stay up during the stroke; the parent
        // goes when it ends.
        card.pad.OnDrawBegan.Add(AddHand(padArea, hint.shape), &SceneObject::SetActive, false);
        card.pad.OnDrawEnd.Add(levels.Object(), &SceneObject::SetActive, false);
    }
}
