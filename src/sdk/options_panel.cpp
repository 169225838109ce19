/*
 * Builds a panel of stacked rows on a card, which lies on a backdrop that the tab shows and the
 * close button hides. Ranges and switches hand a change to `set` and do not redraw themselves.
 * Instead they listen to `OnRefresh`, raised in each late frame while the backdrop is active, and
 * read their value anew.
 */
#include "sdk/options_panel.h"

#include <memory>
#include <optional>

#include "engine/ui/icons.h"
#include "sdk/plain_widgets.h"

namespace {

constexpr int kSortOrder = 900;
constexpr float kCardWidth = 1000;
constexpr float kMargin = 40;
constexpr float kRowHeight = 124;
constexpr Vec2 kSmallButtonSize{100, 96};

/// The place of a control, in slots from the right end of its row.
UiLayout Slot(int fromRight) {
    // Slot 0 is centered at x = -50, half a button from the right end, and slot 1 at -160, one
    // button and a gap of 10 further left.
    const float x = -kSmallButtonSize.x / 2 - static_cast<float>(fromRight) * (kSmallButtonSize.x + 10);
    return UiLayout::At(Anchor::kRight, {x, 0}, kSmallButtonSize);
}

}  // namespace

OptionsPanel& OptionsPanel::Create() {
    SceneObject& root = Plain::CreateKeptCanvas("Options", kSortOrder).Object();
    auto& panel = root.Add<OptionsPanel>();

    Button& tab = Plain::AddButton(root, Icon::kBug, UiLayout::At(Anchor::kLeft, {44, 0}, {80, 80}),
                                   Plain::kInk.WithAlpha(0.55f));
    SceneObject& backdrop = Plain::AddBackdrop(root, "Backdrop");
    backdrop.SetActive(false);
    tab.OnClick.Add(backdrop, &SceneObject::SetActive, true);
    panel.backdrop = backdrop;
    // The height of 0 is provisional: AddRow sizes the card, so `card` must be set before the
    // header row is added.
    panel.card = Plain::AddCard(backdrop, "Card", UiLayout::Centered({kCardWidth, 0})).Rectangle();

    SceneObject& header = panel.AddRow("Header", kRowHeight);
    Plain::AddText(header, "调试选项 Debug options", UiLayout::Fill(), 56).alignment = Anchor::kLeft;
    Plain::AddButton(header, Icon::kClose, Slot(0), Plain::kFaintInk)
        .OnClick.Add(backdrop, &SceneObject::SetActive, false);
    return panel;
}

void OptionsPanel::AddCategory(const std::string& name) {
    SceneObject& row = AddRow("Category", 100);
    Plain::AddText(row, name, UiLayout::Fill({0, 16}), 38, Plain::kAccent).alignment = Anchor::kBottomLeft;
    AddUi<Image>(row, "Rule", UiLayout::At(Anchor::kBottom, {0, 6}, {kCardWidth - 2 * kMargin, 4})).color =
        Plain::kTrack;
}

void OptionsPanel::AddRange(const std::string& name, int min, int max, std::function<int()> get,
                            std::function<void(int)> set) {
    SceneObject& row = AddNamedRow(name);
    // Shared by the four buttons and the refresh, so that all of them see the same entered number.
    // It is empty until the first press.
    const auto entered = std::make_shared<std::optional<int>>();
    const auto value = [entered, get = std::move(get)] { return entered->value_or(get()); };

    // This lambda may capture by reference, as it is used only before the method returns. The
    // click handler inside it lives on and so copies what it needs.
    const auto addStep = [&](int step, int slot) {
        Plain::AddButton(row, fmt::format("{:+}", step), Slot(slot)).OnClick.Add(*this, [=] {
            *entered = std::clamp(std::clamp(value(), min, max) + step, min, max);
            set(**entered);
        });
    };
    // Slot 2 is left for the number, so the row reads -5, -1, number, +1, +5 from the left.
    addStep(-5, 4);
    addStep(-1, 3);
    addStep(+1, 1);
    addStep(+5, 0);

    Label& number = Plain::AddText(row, "", Slot(2), 52);
    OnRefresh.Add(number, [&number, entered, value] {
        number.text = std::to_string(value());
        number.color = Plain::kInk.WithAlpha(*entered ? 1 : 0.35f);
    });
}

void OptionsPanel::AddSwitch(const std::string& name, const std::function<bool()>& get,
                             std::function<void(bool)> set) {
    SceneObject& row = AddNamedRow(name);
    RoundedPanel& track = Plain::AddCard(row, "Switch", UiLayout::At(Anchor::kRight, {-75, 0}, {150, 84}));
    RoundedPanel& knob = Plain::AddCard(track.Object(), "Knob", UiLayout::Centered({64, 64}), kWhite);
    // Half the height of 84, which rounds the ends into half circles.
    track.cornerRadius = 42;

    // Each press asks `get` for the present state and sets the opposite, so there is no copy here
    // that could get out of step.
    track.Object().Add<Button>().OnClick.Add(*this, [get, set = std::move(set)] { set(!get()); });
    OnRefresh.Add(knob, [&track, &knob, get] {
        track.color = get() ? Plain::kAccent : Plain::kTrack;
        // At 33 the knob, 64 wide, reaches to 65 of the track's half width of 75. That leaves a
        // gap of 10, the same as above and below it.
        knob.Rectangle().SetAnchoredPosition({get() ? 33 : -33, 0});
    });
}

void OptionsPanel::AddButton(const std::string& name, std::function<void()> action) {
    Button& button = Plain::AddButton(AddRow("Action", kRowHeight), name, UiLayout::Fill({0, 12}));
    button.OnClick.Add(*backdrop, &SceneObject::SetActive, false);
    button.OnClick.Add(*this, std::move(action));
}

void OptionsPanel::OnLateFrame() {
    // `get` may be costly or change at any time, so it is polled for display only while the panel
    // is open.
    if (backdrop->IsActive()) OnRefresh.Raise();
}

SceneObject& OptionsPanel::AddRow(const std::string& name, float height) {
    // Offsets run down from the card's top, and `rowsHeight` must still be the sum of the earlier
    // rows. With rows 124 high, the first center is at -(40 + 0 + 62) = -102 and the second at
    // -226.
    const Vec2 center{0, -(kMargin + rowsHeight + height / 2)};
    rowsHeight += height;
    card->SetSize({kCardWidth, rowsHeight + 2 * kMargin});
    return AddUi(*card, name, UiLayout::At(Anchor::kTop, center, {kCardWidth - 2 * kMargin, height}))
        .Object();
}

SceneObject& OptionsPanel::AddNamedRow(const std::string& name) {
    SceneObject& row = AddRow(name, kRowHeight);
    // The name takes 40% of the row's 920 units, 368, which leaves room for the 540 that the five
    // slots of a range fill.
    Plain::AddText(row, name, UiLayout::Stretch(Anchor::kBottomLeft, {0.4f, 1}), 44).alignment =
        Anchor::kLeft;
    return row;
}
