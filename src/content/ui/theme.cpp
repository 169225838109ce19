/*
 * Builds the shared widgets, mostly by adding a RoundedPanel to a parent and then setting its
 * colours, corners and shadow. Both kinds of button start from the same key, which brings the
 * click sound and haptics, and then put their icon or words on it. Sizes are worked out once, so a
 * widget resized later keeps its old proportions.
 */
#include "content/ui/theme.h"

#include "audio/button_sound.h"
#include "content/game_assets.h"

namespace Theme {
namespace {

// Far more than half the height of a pill or a coin, so it counts on the panel to limit a radius
// to what fits.
constexpr float kFullyRound = 1000;

/// A chunky key that clicks.
Button& AddKey(const Component& parent, const UiLayout& layout, const ButtonFace& face, float cornerRadius) {
    auto& panel = AddUi<RoundedPanel>(parent, face.english, layout);
    panel.cornerRadius = cornerRadius;
    panel.color = Lerp(face.color, kWhite, 0.18f);
    panel.bottomColor = face.color;
    panel.shadowColor = face.color.Shaded(0.72f);
    panel.shadowOffset = {0, -10};
    panel.shadowBlur = 0;

    auto& button = panel.Object().Add<Button>();
    panel.Object().Add<ButtonSound>();
    button.OnClick.Add(Assets().haptics, &HapticSystem::TriggerSelection);
    return button;
}

}  // namespace

UiRect& AddColumn(const Component& parent, std::string name) {
    return AddUi(parent, std::move(name),
                 {.anchorMin = Anchor::kBottom, .anchorMax = Anchor::kTop, .size = {1080, 0}});
}

RoundedPanel& AddPill(const Component& parent, std::string name, const UiLayout& layout, Color color) {
    auto& pill = AddUi<RoundedPanel>(parent, std::move(name), layout);
    pill.cornerRadius = kFullyRound;
    pill.color = color;
    pill.blocksRays = false;
    return pill;
}

RoundedPanel& AddCard(const Component& parent, std::string name, const UiLayout& layout) {
    auto& card = AddUi<RoundedPanel>(parent, std::move(name), layout);
    card.cornerRadius = 56;
    card.shadowColor = kInk.WithAlpha(0.25f);
    card.shadowOffset = {0, -12};
    card.shadowBlur = 24;
    return card;
}

void AddTitle(const Component& card, const std::string& chinese, const std::string& english, Color color) {
    RoundedPanel& band = AddPill(card, "Title", UiLayout::At(Anchor::kTop, {}, {660, 132}), color);
    band.outlineWidth = 8;
    AddText(band, chinese + "  " + english, UiLayout::Centered({570, 66}), kWhite);
}

RoundedPanel& AddCoinIcon(const Component& parent, const UiLayout& layout) {
    auto& disc = AddUi<RoundedPanel>(parent, "Coin", layout);
    PaintAsCoin(disc);
    return disc;
}

void PaintAsCoin(RoundedPanel& disc) {
    // Read once, so the layout must be set before this call. A coin 70 high gets an outline of
    // about 7.8 and a star box of 43.4.
    const float size = disc.Rectangle().Height();
    disc.cornerRadius = kFullyRound;
    disc.color = kYellow;
    disc.outlineWidth = size / 9;
    disc.outlineColor = kOrange;
    disc.blocksRays = false;
    AddText(disc, Icon::kStar, UiLayout::Centered(Vec2(size * 0.62f)), Rgb(0xfff6c9));
}

void Outline(TextGraphic& text, Color color) {
    // Follows the font size up to 104, where the cap takes over: 52 gives 4, but 130 gives 8 and
    // not 10. Set the font size first.
    text.outlineWidth = std::min(text.fontSize / 13, 8.0f);
    text.outlineColor = color;
}

Button& AddButton(const Component& parent, const UiLayout& layout, const ButtonFace& face) {
    Button& button = AddKey(parent, layout, face, 40);
    const float height = layout.size.y;
    // The words take the space to the right of the icon. On a button of 600 by 150 their box is
    // 442.5 wide and centred 51 right of the middle, so it ends 27.75 short of the right edge. The
    // layout needs a fixed size, wider than 1.05 times its height.
    const float wordsX = height * 0.34f;
    const float wordsWidth = layout.size.x - height * 1.05f;

    AddText(button, face.icon, UiLayout::At(Anchor::kLeft, {height * 0.5f, 0}, Vec2(height * 0.56f)), kWhite);
    AddText(button, face.chinese, UiLayout::Centered({wordsWidth, height * 0.37f}, {wordsX, height * 0.15f}),
            kWhite)
        .Object()
        .SetName("Caption");
    AddText(button, face.english, UiLayout::Centered({wordsWidth, height * 0.24f}, {wordsX, -height * 0.22f}),
            kWhite);
    return button;
}

Button& AddRoundButton(const Component& parent, const UiLayout& layout, const ButtonFace& face) {
    Button& button = AddKey(parent, layout, face, kFullyRound);
    AddText(button, face.icon, UiLayout::Centered(layout.size * 0.62f), kWhite).Object().SetName("Icon");
    return button;
}

}  // namespace Theme
