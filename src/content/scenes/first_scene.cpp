#include "content/scenes/first_scene.h"

#include "content/game_assets.h"
#include "content/scenes/ad_services.h"
#include "content/sounds/sounds.h"
#include "content/ui/loading_panel.h"
#include "engine/render/graphics.h"
#include "framework/game_settings_handler.h"
#include "framework/keep_alive_object.h"
#include "framework/level_system_loader.h"
#include "framework/loading_ui.h"
#include "monetization/game_time_controller.h"
#include "transitions/transition_screen.h"
#include "transitions/transition_shaders.h"
#include "transitions/wind_transition.h"

using BrendixCore::Managers::LoadingUI;
using ScreenTransitions::TransitionScreen;

namespace {

/// Any public web server that dates its answers will do.
constexpr const char* kTimeHost = "example.com";

constexpr int kLoadingPanelOrder = 950;

void AddLoadingScreen(Scene& scene, LevelSystemLoader& loader) {
    auto& canvas = scene.AddObject("Loading screen").Add<Canvas>();
    canvas.sortOrder = kLoadingPanelOrder;

    auto& loading = canvas.Object().Add<LoadingUI>();
    loading.loadingPanel = AddLoadingPanel(canvas);
    loading.loadingDelay = 0;
    loader.BeforeLoadingStartedEvent.Add(loading, &LoadingUI::OnLoadingStarted);
    Assets().trackLaid.Add(loading, &LoadingUI::OnLoadingEnded);
}

/// Holds the last picture while a level loads, and blows it away once the new track is laid.
TransitionScreen& AddTransition(Scene& scene, LevelSystemLoader& loader) {
    auto& wind = CreateAsset<ScreenTransitions::WindTransition>();
    wind.customShader = ScreenTransitions::Shaders::Wind();
    wind.windVerticalSegments = 28;
    wind.duration = 0.5f;

    const MaterialPtr sample = Material::Create(wind.customShader, Blend::Transparent);
    sample->mainTexture = std::make_shared<Texture>(IVec2(1));
    Graphics::WarmUp(sample, Graphics::Pass::Overlay);

    auto& screen = scene.AddObject("Transition").Add<TransitionScreen>();
    screen.useUnscaledDeltaTime = true;
    loader.LevelLoadingStartedEvent.Add(screen, [&screen, &wind] { screen.StartTransition(wind); });
    Assets().trackLaid.Add(screen, &TransitionScreen::EndTransition);
    return screen;
}

// Its request blocks, so it waits until there is a picture to look at.
void AddDayClock(Scene& scene, TransitionScreen& transition) {
    auto& clock = scene.AddObject("Day clock").Add<GameTimeController>();
    clock.timeHost = kTimeHost;
    clock.SetEnabled(false);
    transition.OnTransitionEnded.Add(clock, &Component::SetEnabled, true);
}

// The music runs on from level to level. It waits for the first, whose settings menu applies the switch.
void AddSound(Scene& scene) {
    SceneObject& object = scene.AddObject("Sound manager");
    object.Add<BrendixCore::Utils::KeepAliveObject>();
    AudioMrg& manager = Sounds::AddManager(object);
    manager.SetEnabled(false);
    Assets().trackLaid.Add(manager, &Component::SetEnabled, true);
}

}  // namespace

void BuildFirstScene(Scene& scene) {
    scene.AddObject("Game settings").Add<GameSettingsHandler>();
    auto& loader = scene.AddObject("Level loader").Add<LevelSystemLoader>();
    loader._levelSystem = Assets().levelSystem;

    AddLoadingScreen(scene, loader);
    AddDayClock(scene, AddTransition(scene, loader));
    AddSound(scene);
    AddAdServices(scene);
}
