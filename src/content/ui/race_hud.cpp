/*
 * Builds the overlay of the race, inactive, and returns the parts that its caller has to wire up:
 * the root, the buttons, the freeze offer and the label for gate factors. The progress display
 * needs no such wiring: its components sit together on the track and are given the shared progress
 * values and the level system. Showing a gate's factor is a separate call, which can be repeated
 * during a race.
 */
#include "content/ui/race_hud.h"

#include "content/art/racer_model.h"
#include "content/game_assets.h"
#include "content/ui/theme.h"
#include "engine/tween/tweens.h"
#include "menus/level_number_text.h"
#include "menus/progression_panel.h"
#include "race/race_progression_bar.h"

using namespace Theme;

namespace {

UiRect& AddMarker(const RoundedPanel& track, const char* name, Color color, float size) {
    RoundedPanel& marker = AddPill(track, name, UiLayout::At(Anchor::kLeft, {}, Vec2(size)), color);
    marker.outlineWidth = 6;
    return marker.Rectangle();
}

// Returns the text inside the badge, not the badge, because the components that fill in the level
// number need the text.
RichLabel& AddLevelBadge(const RoundedPanel& track, Vec2 end, float offset, Color color) {
    RoundedPanel& badge = AddPill(track, "Level", UiLayout::At(end, {offset, 0}, Vec2(80)), color);
    badge.outlineWidth = 6;
    return AddText<RichLabel>(badge, "", UiLayout::Centered({58, 40}), kWhite);
}

void AddProgress(const UiRect& hud) {
    GameAssets& assets = Assets();
    RoundedPanel& track = AddPill(hud, "Progress", UiLayout::At(Anchor::kTop, {-68, -95}, {372, 30}), kWhite);
    SceneObject& object = track.Object();

    auto& bar = object.Add<Brendix::UI::ProgressBar>();
    bar.progressImage = AddPill(track, "Fill", UiLayout::Fill(Vec2(5)), kPlayerLivery.body);
    bar.progressImage->fillAmount = 0;

    auto& panel = object.Add<Brendix::UI::ProgressionPanel>();
    panel.progressionRatio = assets.playerProgress;
    panel.levelSystem = assets.levelSystem;
    panel.progressBar = bar;
    panel.levelText = AddLevelBadge(track, Anchor::kLeft, -66, kOrange);

    // The right-hand badge is one level ahead of the left-hand one, hence the offset of 1.
    auto& next = object.Add<ProgressionLevelNumberText>();
    next.levelSystem = assets.levelSystem;
    next.offset = 1;
    next.textMesh = AddLevelBadge(track, Anchor::kRight, 66, kFaintInk);
    next.textMesh->Rectangle().SetAnchoredPosition({5, 0});  // Its text ends in a blank.

    // The player's marker and the bar's fill are given the same progress value, so that they
    // agree.
    auto& markers = object.Add<RaceProgressionBar>();
    markers.progressionImage = track.Rectangle();
    markers.enemyPosImage = AddMarker(track, "Rival", kRivalLivery.rails, 44);
    // The player's marker is added after the rival's and is larger, 50 against 44, so it still
    // shows when the two are level.
    markers.playerPosImage = AddMarker(track, "Player", kPlayerLivery.rails, 50);
    markers.playerProgressionRatio = assets.playerProgress;
    markers.enemyProgressionRatio = assets.rivalProgress;
}

FreezeEnemyButton& AddFreezeOffer(const UiRect& hud, const Button& button) {
    button.Object().SetActive(false);
    // The offer sits on the HUD, not on the button that it controls: the button starts inactive,
    // and a component on it could not be counted on to bring it back.
    auto& offer = hud.Object().Add<FreezeEnemyButton>();
    offer.playerPos = Assets().playerPosition;
    offer.enemyPos = Assets().rivalPosition;
    offer.buttonPivot = button.Object();
    return offer;
}

}  // namespace

RaceHud AddRaceHud(const UiRect& screen) {
    const UiRect& hud = AddUi(screen, "Race HUD");
    hud.Object().SetActive(false);
    AddProgress(hud);

    Button& retry = AddRoundButton(hud, UiLayout::At(Anchor::kTopLeft, {100, -95}, Vec2(110)),
                                   {Icon::kRetry, "", "Restart"});
    Button& freeze = AddButton(hud, UiLayout::At(Anchor::kBottomRight, {-230, 730}, {380, 130}),
                               {Icon::kSnowflake, "冻结对手", "Freeze rival", Rgb(0x25b8e8)});
    Label& factor = AddText(hud, "", UiLayout::At(Anchor::kTop, {0, -340}, {600, 190}), kYellow);
    Outline(factor);
    return {hud.Object(), retry, freeze, AddFreezeOffer(hud, freeze), factor};
}

void ShowGateFactor(Label& label, int factor) {
    label.text = fmt::format("x{}", factor);
    // A pop that is still running from the gate before is ended first, or two tweens would set the
    // same scale. The label then grows from 0.4 to 1 in 0.3 seconds, going a little past 1 on the
    // way. Nothing here empties the text afterwards.
    Tweens::KillAll(label.Object());
    label.Object().SetLocalScale(Vec3(0.4f));
    Tweens::Scale(label.Object(), Vec3(1), 0.3f).SetEase(Ease::OutBack);
}
