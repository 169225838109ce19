/*
 * Builds a full-screen page from plain widgets: a backdrop, a card with icon, title and text, then
 * either buttons alone or a timed playback bar with a cancel button. The view sits on the
 * backdrop's object, so hiding and destroying that object takes the whole page along. Both the
 * buttons and the end of the bar lead to Close, which reports through OnClosed whether the page
 * was accepted.
 */
#include "sdk/placeholder_page.h"

#include "engine/tween/tweens.h"
#include "sdk/plain_widgets.h"

namespace {

constexpr Vec2 kCardSize{880, 780};

// The offset counts downwards from the card's top, hence the minus. The width leaves 100 of the
// card's 880 free.
UiLayout Row(float belowTop, float height) {
    return UiLayout::At(Anchor::kTop, {0, -belowTop}, {kCardSize.x - 100, height});
}

UiLayout Footer(float x) {
    return UiLayout::At(Anchor::kBottom, {x, 120}, {360, 116});
}

}  // namespace

PlaceholderPageView& PlaceholderPageView::Add(SceneObject& parent, const PlaceholderPage& page) {
    SceneObject& backdrop = Plain::AddBackdrop(parent, page.title);
    SceneObject& card = Plain::AddCard(backdrop, "Card", UiLayout::Centered(kCardSize)).Object();
    Plain::AddText(card, page.icon, Row(160, 200), 160, Plain::kAccent);
    Plain::AddText(card, page.title, Row(320, 90), 60);
    Plain::AddText(card, page.text, Row(460, 150), 42, Plain::kFaintInk);

    auto& view = backdrop.Add<PlaceholderPageView>();
    if (page.seconds > 0) {
        view.AddPlaybackBar(card, page.seconds);
        // In the corner, out of the way of a double click that closed the page before.
        view.AddButton(card, page.cancelLabel, UiLayout::At(Anchor::kTopRight, {-150, -76}, {240, 92}),
                       false);
    } else if (page.cancelLabel.empty()) {
        view.AddButton(card, page.acceptLabel, Footer(0), true);
    } else {
        // Offsets 400 apart and a width of 360 leave a gap of 40 between the two buttons.
        view.AddButton(card, page.cancelLabel, Footer(-200), false);
        view.AddButton(card, page.acceptLabel, Footer(200), true);
    }
    return view;
}

void PlaceholderPageView::AddButton(SceneObject& card, const std::string& label, const UiLayout& layout,
                                    bool accepts) {
    Plain::AddButton(card, label, layout, accepts ? Plain::kAccent : Plain::kFaintInk)
        .OnClick.Add(*this, &PlaceholderPageView::Close, accepts);
}

void PlaceholderPageView::AddPlaybackBar(SceneObject& card, float seconds) {
    SceneObject& track = Plain::AddCard(card, "Playback", Row(660, 24), Plain::kTrack).Object();
    RoundedPanel& bar = Plain::AddCard(track, "Played", UiLayout::Fill(), Plain::kAccent);
    bar.fillAmount = 0;

    const auto getFill = [&bar] { return bar.fillAmount; };
    const auto setFill = [&bar](float fill) { bar.fillAmount = fill; };
    // Unscaled time keeps the page running while the game is paused or slowed, and the linear ease
    // makes the bar show the true share of the seconds played.
    Tweens::Number(bar, getFill, setFill, 1, seconds)
        .SetEase(Ease::Linear)
        .SetUnscaledTime()
        .OnComplete(*this, [this] { Close(true); });
}

void PlaceholderPageView::Close(bool accepted) {
    // A button and the end of the bar can both get here. The inactive object turns the second call
    // away, so listeners hear one result.
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    Object().Destroy();
    OnClosed.Raise(accepted);
}
