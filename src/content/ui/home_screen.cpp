/*
 * Builds what is on screen before a race under a single root object, which is returned so that the
 * caller can show or hide it as a whole. The parts are laid out once here, and components attached
 * to them are given the shared level system to read from. The caption and the zone's texts are
 * therefore created empty.
 */
#include "content/ui/home_screen.h"

#include "content/game_assets.h"
#include "content/ui/settings_menu.h"
#include "content/ui/theme.h"
#include "menus/level_number_text.h"
#include "menus/level_zoning.h"
#include "monetization/channel_tweaks.h"

using namespace Theme;

namespace {

void AddLevelCaption(const UiRect& home) {
    Label& caption = AddText(home, "", UiLayout::At(Anchor::kTop, {0, -95}, {440, 84}), kWhite);
    Outline(caption);
    caption.Object().Add<LevelNumberText>()._levelSystem = Assets().levelSystem;
}

Brendix::UI::ProgressBar& AddZoneBar(const Component& strip, Vec2 position, float length) {
    RoundedPanel& track =
        AddPill(strip, "Bar", UiLayout::Centered({length, 16}, position), kWhite.WithAlpha(0.7f));
    auto& bar = track.Object().Add<Brendix::UI::ProgressBar>();
    bar.progressImage = AddPill(track, "Fill", UiLayout::Fill(), kGreen);
    // Starts empty, so that no full bar shows before the zone has set it.
    bar.progressImage->fillAmount = 0;
    return bar;
}

void AddZoneStrip(const UiRect& home) {
    constexpr float kPitch = 112;
    auto& zone = AddUi<Brendix::UI::LevelZoning>(home, "Zone", UiLayout::At(Anchor::kTop, {0, -222}, {}));
    zone._levelSystem = Assets().levelSystem;
    zone.setZoningBars = true;
    zone.oldLevelColor = kGreen;
    zone.currentLevelColor = kOrange;
    zone.otherLevelColor = kFaintInk;

    // Counts in blocks from the left end and centres the strip on its parent. With a count of 4,
    // block 0 lies at -224, block 4 at 224, and the first bar, at 0.5, at -168. Dividing by a
    // float keeps an odd count centred too.
    const auto place = [&](float block) { return Vec2((block - zone.zoningCount / 2.0f) * kPitch, 0); };
    // A bar reaches from the centre of one block to the centre of the next; the blocks, 86 wide,
    // leave 26 of its 112 between them.
    for (int i = 0; i < zone.zoningCount; ++i)
        zone.levelBars.emplace_back(AddZoneBar(zone, place(i + 0.5f), kPitch));
    // There is one more block than there are bars, since a bar joins two blocks. Blocks and texts
    // are added in step, so the same index in both lists means the same place.
    for (int i = 0; i <= zone.zoningCount; ++i) {
        RoundedPanel& block = AddPill(zone, "Block", UiLayout::Centered(Vec2(86), place(i)), kFaintInk);
        block.outlineWidth = 6;
        zone.levelBlocks.emplace_back(block);
        zone.levelTexts.emplace_back(AddText<RichLabel>(block, "", UiLayout::Centered({60, 42}), kWhite));
    }
}

// Each of these removes itself unless the game is on its channel; no channel has both contacts.
void AddChannelExtras(const UiRect& home) {
    const auto addContact = [&](const char* fallback) -> RichLabel& {
        return AddText<RichLabel>(home, fallback, UiLayout::At(Anchor::kTop, {0, -314}, {640, 36}));
    };
    RichLabel& qq = addContact("客服 Support");
    qq.Object().Add<OppoChannelSetting>().text = qq;
    RichLabel& email = addContact("反馈 Feedback");
    email.Object().Add<VivoEmailAddressText>().text = email;

    const UiLayout corner = UiLayout::At(Anchor::kTopRight, {-95, -222}, Vec2(110));
    AddRoundButton(home, corner, {Icon::kGames, "", "More games", kGreen}).Object().Add<MoreGameBtn>();
    home.Object().Add<CommonChannelSetting>();
}

}  // namespace

SceneObject& AddHomeScreen(const UiRect& screen) {
    const UiRect& home = AddUi(screen, "Home");
    AddLevelCaption(home);
    AddZoneStrip(home);
    AddChannelExtras(home);
    // The settings come last, because their backdrop must lie over the other parts to stop a press
    // that closes the menu.
    AddSettingsMenu(home);
    return home.Object();
}
