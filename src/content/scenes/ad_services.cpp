/*
 * Sets up two objects: a canvas that holds the ad slots, the exit dialog and the back key's
 * detector, and a publisher object that holds the integrations. They meet in the exit dialog,
 * whose privacy button opens the publisher's settings menu. The level and game state assets link
 * the publisher to the race, which lives in another scene.
 */
#include "content/scenes/ad_services.h"

#include "content/game_assets.h"
#include "content/ui/exit_dialog.h"
#include "content/ui/theme.h"
#include "monetization/exit_detector.h"
#include "monetization/pelmo_ab_listener.h"
#include "monetization/pelmo_ads_integration.h"
#include "monetization/pelmo_events_integration.h"
#include "monetization/pelmo_integration.h"
#include "monetization/pelmo_settings_menu.h"
#include "monetization/startup_reporter.h"
#include "monetization/zarn_ads_manager.h"

namespace {

/// Over the game's screens, and under the debug panel and the ads themselves.
constexpr int kCanvasOrder = 800;
/// The players in this cohort get a moment with their result before the publisher's interstitial.
constexpr const char* kDelayCohort = "delayed-interstitial";

void AddAdManager(Canvas& canvas) {
    auto& manager = canvas.Object().Add<ZarnAdsManager>();
    canvas.Object().Add<StartupReporter>();

    const UiRect& column = Theme::AddColumn(canvas, "Ad slots");
    auto& slot =
        AddUi<ZarnPushItem>(column, "Mini video", UiLayout::At(Anchor::kTopRight, {-180, -450}, {280, 180}));
    // The slot serves as its own content, so whatever moves the content moves the whole slot.
    slot.content = slot.Object().Get<UiRect>();
    manager.zarnPushItem = slot;

    auto& rectangle = AddUi<OriginAdsRect>(column, "Native ad", Theme::kPadArea);
    rectangle.realTrans = AddUi(rectangle, "Square", UiLayout::Centered({}));
    manager.originAds = rectangle;
}

// Returns the settings menu because the exit dialog's button has to be bound to it.
PelmoSettingsMenu& AddPublisher(Scene& scene) {
    SceneObject& object = scene.AddObject("Publisher");
    object.Add<PelmoIntegration>();

    auto& events = object.Add<PelmoEventsIntegration>();
    events.levelSystem = Assets().levelSystem;
    events.gameStateEvents = Assets().gameStateEvents;

    auto& ads = object.Add<PelmoAdsIntegration>();
    ads.gameStateEvents = Assets().gameStateEvents;

    auto& cohort = object.Add<PelmoABListener>();
    cohort.currentAB = std::string(kDelayCohort);
    // The `true` is stored with the handler and passed when the event fires.
    cohort.OnTrueMatchABAtStart.Add(ads, &PelmoAdsIntegration::ToggleHasInterstitialDelay, true);

    auto& settings = object.Add<PelmoSettingsMenu>();
    // `drawEnded` is a shared asset, so this works without a reference to the race's drawing pad.
    Assets().drawEnded.Add(settings, &PelmoSettingsMenu::HideCrossPromo);
    return settings;
}

}  // namespace

void AddAdServices(Scene& scene) {
    auto& canvas = scene.AddObject("Channel").Add<Canvas>();
    canvas.sortOrder = kCanvasOrder;
    AddAdManager(canvas);

    const ExitDialog dialog = AddExitDialog(canvas);
    canvas.Object().Add<ExitDetector>().exitPopup = dialog.view;
    // This argument is also what creates the publisher object, so it can't go with the button's
    // binding.
    dialog.privacySettings.OnClick.Add(AddPublisher(scene), &PelmoSettingsMenu::ShowGdpr);
}
