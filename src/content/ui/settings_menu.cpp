/*
 * Builds a gear, a drawer of items and an unseen backdrop, and hands them to a settings component
 * that does the opening and closing. The gear and the backdrop share the same two handlers: the
 * first toggles the menu, and the second brings the backdrop into line with it. The order of
 * building matters, because the drawer must exist before an item can be added to it.
 */
#include "content/ui/settings_menu.h"

#include "content/game_assets.h"
#include "content/ui/theme.h"
#include "menus/panel_base.h"
#include "menus/settings_panel.h"

using Brendix::UI::SettingsPanel;
using namespace Theme;

namespace {

constexpr Vec2 kGear{100, -95};
constexpr float kItemPitch = 180;
// Sets the drawer's height, so it must match the number of `AddItem` calls below.
constexpr int kItemCount = 4;

Button& AddItem(SettingsPanel& settings, const ButtonFace& face, void (SettingsPanel::*action)()) {
    // The row follows from the number of items already there, so this must come before the item
    // joins the list. The first lies at -88, the second at -268 and the fourth at -628.
    const float y = -88 - kItemPitch * settings.expandItems.size();
    UiRect& item = AddUi(*settings.expandPanel, "Item", UiLayout::At(Anchor::kTop, {0, y}, {}));
    item.Object().SetLocalScale(Vec3(0));
    settings.expandItems.emplace_back(item);

    AddText(item, face.chinese, UiLayout::Centered({140, 27}, {0, -76}));
    AddText(item, face.english, UiLayout::Centered({140, 23}, {0, -103}), kFaintInk);
    Button& button = AddRoundButton(item, UiLayout::Centered(Vec2(100), {0, 6}), face);
    button.OnClick.Add(settings, action);
    return button;
}

UiRect& AddOffMark(const Button& button) {
    RoundedPanel& slash = AddPill(button, "Off", UiLayout::Centered({116, 20}), kRed);
    slash.outlineWidth = 4;
    slash.Object().SetLocalRotation(Euler(0, 0, -45));
    return slash.Rectangle();
}

/// While the menu is open, a press anywhere else closes it and goes no further.
PanelBase& AddBackdrop(const Component& menu) {
    // The size is far beyond that of a screen, so it covers everything wherever the menu's own
    // origin lies.
    auto& backdrop = AddUi<Image>(menu, "Settings backdrop", UiLayout::Centered(Vec2(100000)));
    backdrop.color = kTransparent;
    backdrop.Object().Add<Button>();
    auto& panel = backdrop.Object().Add<PanelBase>();
    // The group is set before `Hide` is called, so that the panel already has it when it is put
    // into its closed state.
    panel.canvasGroup = backdrop.Object().Add<CanvasGroup>();
    panel.Hide();
    return panel;
}

}  // namespace

// Everything is built as it looks closed, which is where the menu's first animation leads.
void AddSettingsMenu(const UiRect& screen) {
    auto& settings = AddUi<SettingsPanel>(screen, "Settings menu");
    settings.soundSystem = Assets().sound;
    settings.hapticSystem = Assets().haptics;
    settings.expandPanelDuration = settings.itemScaleDuration = 0.25f;
    PanelBase& backdrop = AddBackdrop(settings);

    const Vec2 size{156, kItemCount * kItemPitch + 44};
    // Puts the drawer's top edge 82 below the gear's centre. It is 4 * 180 + 44 = 764 high, so its
    // centre is at -95 - 82 - 382 = -559 and its top at -177. With the pivot at the top, it
    // unfolds downwards from a height of zero.
    const Vec2 center = kGear - Vec2(0, 82 + size.y / 2);
    RoundedPanel& drawer =
        AddCard(settings, "Drawer", UiLayout::At(Anchor::kTopLeft, center, size).WithPivot(Anchor::kTop));
    drawer.Object().SetLocalScale({1, 0, 1});
    settings.expandPanel = drawer.Rectangle();

    settings.soundsOffImage = AddOffMark(
        AddItem(settings, {Icon::kSoundOn, "声音", "Sound", kGreen}, &SettingsPanel::ToggleSounds));
    settings.hapticsOffImage = AddOffMark(
        AddItem(settings, {Icon::kVibration, "震动", "Haptics", kGreen}, &SettingsPanel::ToggleHaptics));
    AddItem(settings, {Icon::kPrivacy, "隐私政策", "Privacy"}, &SettingsPanel::PrivacyBtnClick);
    AddItem(settings, {Icon::kDocument, "用户协议", "Terms"}, &SettingsPanel::UserBtnClick);

    Button& gear = AddRoundButton(settings, UiLayout::At(Anchor::kTopLeft, kGear, Vec2(110)),
                                  {Icon::kSettings, "", "Settings"});
    settings.settingsButton = gear.Object().Child("Icon").Get<UiRect>();
    settings.settingsButton->Object().SetLocalRotation(Euler(0, 0, 180));

    for (Button* toggle : {&gear, &backdrop.Object().Get<Button>()}) {
        // This handler must stay ahead of the next one, which reads `isPanelOpen` and expects the
        // state after the toggle. Swapped, the backdrop would show when the menu closes.
        toggle->OnClick.Add(settings, &SettingsPanel::ToggleSettingsPanel);
        toggle->OnClick.Add(backdrop, [&settings, &backdrop] {
            if (settings.isPanelOpen) {
                backdrop.Show();
            } else {
                backdrop.Hide();
            }
        });
    }
}
