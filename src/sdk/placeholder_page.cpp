#include "sdk/placeholder_page.h"

#include "engine/tween/tweens.h"
#include "sdk/plain_widgets.h"

namespace {

constexpr Vec2 kCardSize{880, 820};
constexpr Vec2 kButtonSize{360, 116};
constexpr float kButtonPitch = 400;

UiLayout Row(float belowTop, float height) {
    return UiLayout::At(Anchor::kTop, {0, -belowTop}, {kCardSize.x - 100, height});
}

}  // namespace

PlaceholderPageView& PlaceholderPageView::Add(SceneObject& parent, const PlaceholderPage& page) {
    SceneObject& backdrop = Plain::AddBackdrop(parent, page.title);
    SceneObject& card = Plain::AddCard(backdrop, "Card", UiLayout::Centered(kCardSize)).Object();
    Plain::AddText(card, page.icon, Row(160, 200), 160, Plain::kAccent);
    Plain::AddText(card, page.title, Row(320, 90), 60);
    Plain::AddText(card, page.text, Row(460, 150), 42, Plain::kFaintInk);

    auto& view = backdrop.Add<PlaceholderPageView>();
    view.AddButtons(card, page);
    if (page.seconds > 0) view.AddPlaybackBar(card, page.seconds);
    return view;
}

void PlaceholderPageView::AddButtons(SceneObject& card, const PlaceholderPage& page) {
    const bool canAccept = page.seconds <= 0;
    const bool canCancel = !page.cancelLabel.empty();
    const float offset = canAccept && canCancel ? kButtonPitch / 2 : 0;

    const auto add = [&](const std::string& label, float x, Color color, bool accepts) {
        Plain::AddButton(card, label, UiLayout::At(Anchor::kBottom, {x, 120}, kButtonSize), color)
            .OnClick.Add(*this, &PlaceholderPageView::Close, accepts);
    };
    if (canCancel) add(page.cancelLabel, -offset, Plain::kFaintInk, false);
    if (canAccept) add(page.acceptLabel, offset, Plain::kAccent, true);
}

void PlaceholderPageView::AddPlaybackBar(SceneObject& card, float seconds) {
    SceneObject& track = Plain::AddCard(card, "Playback", Row(580, 24), Plain::kTrack).Object();
    RoundedPanel& bar = Plain::AddCard(track, "Played", UiLayout::Fill(), Plain::kAccent);
    bar.fillAmount = 0;

    const auto getFill = [&bar] { return bar.fillAmount; };
    const auto setFill = [&bar](float fill) { bar.fillAmount = fill; };
    Tweens::Number(bar, getFill, setFill, 1, seconds)
        .SetEase(Ease::Linear)
        .SetUnscaledTime()
        .OnComplete(*this, [this] { Close(true); });
}

void PlaceholderPageView::Close(bool accepted) {
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    Object().Destroy();
    OnClosed.Raise(accepted);
}
