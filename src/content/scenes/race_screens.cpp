/*
 * Creates the home screen, race display, result panels and wallet in one column, then binds them
 * to the race and to each other. The start swaps the home screen for the race display, and the end
 * hides that display and the drawing card. `GameMenu` opens the result panels and changes levels,
 * while rewards that cost a video go through `OnVideoWatched`. The binders take a `Screens`, so
 * all the screens must exist before the first of them runs.
 */
#include "content/scenes/race_screens.h"

#include "content/game_assets.h"
#include "content/sounds/sounds.h"
#include "content/ui/drawing_hints.h"
#include "content/ui/home_screen.h"
#include "content/ui/race_hud.h"
#include "content/ui/result_panels.h"
#include "content/ui/theme.h"
#include "content/ui/wallet.h"
#include "menus/coin_multiplier.h"
#include "menus/game_menu.h"
#include "monetization/main_scene_ad.h"
#include "monetization/pelmo_rewarded_ad_requester.h"
#include "monetization/zarn_ads_manager.h"

using Brendix::Economics::UI::CoinUI;
using Brendix::UI::GameMenu;

namespace {

// Lives only while `AddRaceScreens` runs, so handlers capture its members and never the struct.
struct Screens {
    SceneObject& home;
    RaceHud hud;
    WinPanel win;
    GameOverPanel gameOver;
    CoinUI& wallet;
    GameMenu& menu;
};

/// Makes `button` ask for the video at `place`. Returns the event of its having been watched.
Event<>& OnVideoWatched(Button& button, const char* place) {
    // Each button gets a requester of its own, so one button's finished video can't set off
    // another's reward.
    auto& requester = button.Object().Add<PelmoRewardedAdRequester>();
    requester.place = place;
    button.OnClick.Add(requester, &PelmoRewardedAdRequester::RequestRewarded);
    return requester.OnAdCompleted;
}

void BindPhases(const Screens& screens, const Race& race) {
    auto& ads = screens.menu.Object().Add<MainSceneAd>();
    ads.levelSystem = Assets().levelSystem;

    Event<>& start = race.starter.StartGameEvent;
    start.Add(screens.home, &SceneObject::SetActive, false);
    start.Add(screens.hud.root, &SceneObject::SetActive, true);
    start.Add(ads, &MainSceneAd::OnGameStart);

    Event<>& finished = race.results.OnGameFinishedEvent;
    finished.Add(screens.hud.root, &SceneObject::SetActive, false);
    // Takes the pad away as well, so nothing more can be drawn once the race is over.
    finished.Add(race.card.group.Object(), &SceneObject::SetActive, false);
}

void BindMenu(const Screens& screens) {
    GameMenu& menu = screens.menu;
    menu.levelSystem = Assets().levelSystem;
    menu.gameStateEvents = Assets().gameStateEvents;
    menu.winPanel = screens.win.root;
    menu.winRVBtn = screens.win.claim.Object();
    menu.winPanelOpenDelay = 1.8f;
    menu.gameOverPanel = screens.gameOver.root;
    menu.failRVBtn = screens.gameOver.skip.Object();

    // The native ad came with the panel, and goes with it.
    screens.win.next.OnClick.Add(menu, &GameMenu::HideOriginAds);
    // Added after the hiding of the ad, since loading the next level takes this scene away.
    screens.win.next.OnClick.Add(menu, &GameMenu::LoadNextLevel);
    screens.gameOver.retry.OnClick.Add(menu, &GameMenu::HideOriginAds);
    screens.gameOver.retry.OnClick.Add(menu, &GameMenu::RestartLevel);
    // Restarting in the middle of a race needs no hiding of the ad, as no result panel is open
    // yet.
    screens.hud.retry.OnClick.Add(menu, &GameMenu::RestartLevel);
    // Skipping a lost level leads to the next one just as a win does, but only after the video.
    Event<>& skipped = OnVideoWatched(screens.gameOver.skip, ZarnAdsManager::pass_mfzs);
    skipped.Add(menu, &GameMenu::HideOriginAds);
    skipped.Add(menu, &GameMenu::LoadNextLevel);

    Sounds::PlayOn(screens.win.opened, menu, Sounds::kPanelPop);
    Sounds::PlayOn(screens.gameOver.opened, menu, Sounds::kPanelPop);
}

// Follows the bonus from gate to panel. Each gate passed offers its factor to the multiplier and
// shows it on the race display, the win applies it, and the win panel prints it.
void BindGates(const Screens& screens, const Race& race) {
    auto& multiplier = screens.menu.Object().Add<CoinMultiplier>();
    multiplier.coinUI = screens.wallet;

    Event<int>& passed = race.finish.gates.OnPlayerTriggered;
    passed.Add(multiplier, &CoinMultiplier::Offer);
    // `std::ref` makes the handler write to the label on the screen; `std::bind_front` would
    // otherwise store a copy.
    passed.Add(screens.hud.gateFactor, std::bind_front(ShowGateFactor, std::ref(screens.hud.gateFactor)));
    race.results.OnGameWinEvent.Add(multiplier, &CoinMultiplier::Apply);
    // The factor isn't known when the panel is built, so the label is filled as the panel opens. A
    // factor of 3 gives "倍数 Bonus x3".
    screens.win.opened.Add(multiplier, [&multiplier, &label = screens.win.gateFactor] {
        label.text = fmt::format("倍数 Bonus x{}", multiplier.Factor());
    });
}

void BindReward(const Screens& screens) {
    const WinPanel& win = screens.win;
    Event<>& claimed = OnVideoWatched(win.claim, ZarnAdsManager::double_mfzs);
    // Saving comes before the refresh, so that the wallet reads the new sum.
    claimed.Add(win.reward, &RewardedCoinButton::SaveCoins);
    claimed.Add(screens.wallet, &CoinUI::Refresh);
    claimed.Add(win.needle, &Component::SetEnabled, false);
    // With the button gone the reward can't be claimed twice, and the mark takes its place.
    claimed.Add(win.claim.Object(), &SceneObject::SetActive, false);
    claimed.Add(win.claimedMark, &SceneObject::SetActive, true);
    Sounds::PlayOn(claimed, win.root, Sounds::kGain);
}

// The offer would bring the button straight back while the rival still leads, so it rests for the freeze.
void BindFreeze(const Screens& screens, FreezeActor& rival) {
    const RaceHud& hud = screens.hud;
    Event<>& granted = OnVideoWatched(hud.freeze, ZarnAdsManager::upgrade_dj_mfzs);
    granted.Add(rival, &FreezeActor::Freeze);
    granted.Add(screens.menu, &GameMenu::OnFreezeEnemy);
    // Hides the button at once, while the next line stops the offer from showing it again. The end
    // of the freeze turns the offer back on, so the player can be offered another.
    granted.Add(hud.freeze.Object(), &SceneObject::SetActive, false);
    granted.Add(hud.freezeOffer, &Component::SetEnabled, false);
    rival.OnFreezeEnded.Add(hud.freezeOffer, &Component::SetEnabled, true);
}

}  // namespace

void AddRaceScreens(Canvas& canvas, const Race& race) {
    AddDrawingHints(race.card);

    const UiRect& column = Theme::AddColumn(canvas, "Screens");
    const Screens screens{
        .home = AddHomeScreen(column),
        .hud = AddRaceHud(column),
        .win = AddWinPanel(column),
        .gameOver = AddGameOverPanel(column),
        .wallet = AddWallet(column),
        .menu = column.Object().Add<GameMenu>(),
    };
    BindPhases(screens, race);
    BindMenu(screens);
    BindGates(screens, race);
    BindReward(screens);
    BindFreeze(screens, race.rival.freeze);
}
