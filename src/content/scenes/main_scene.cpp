/*
 * Builds the parts of a race first and wires them together last. The drawing card comes before the
 * player's vehicle, which needs its pad, and the finish before the track generator, which needs
 * its root. The parts are then gathered in a `Race` and handed to the rules, the screens and the
 * feedback, which bind to each other's events.
 */
#include "content/scenes/main_scene.h"

#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "content/scenes/race_cameras.h"
#include "content/scenes/race_feedback.h"
#include "content/scenes/race_rules.h"
#include "content/scenes/race_screens.h"
#include "engine/ui/canvas.h"
#include "framework/time_manager.h"

using Brendix::ParkourGeneration::LevelParkourGenerator;

namespace {

LevelParkourGenerator& AddTrack(Scene& scene, SceneObject& finish) {
    for (const float lane : {kPlayerLane, kRivalLane})
        StartPlatform().Instantiate({.position = Vec3(lane, 0, 0)});

    auto& generator = scene.AddObject("Track", {kPlayerLane, 0, 0}).Add<LevelParkourGenerator>();
    generator.config = Assets().trackConfig;
    generator.levelSystem = Assets().levelSystem;
    generator.levelEnd = finish;
    // The generator stands in the player's lane, so the rival's is the one extra lane.
    generator.extraPlatformsXPositions = {kRivalLane};
    generator.generateOnStart = true;
    return generator;
}

}  // namespace

void BuildMainScene(Scene& scene) {
    auto& canvas = scene.AddObject("Canvas").Add<Canvas>();
    const DrawingCard card = AddDrawingCard(canvas);
    const PlayerVehicle player = AddPlayerVehicle(scene, card.pad);
    const FinishArea finish = AddFinishArea(scene);

    SceneObject& rules = scene.AddObject("Rules");
    rules.Add<TimeMotionHandler>();

    // The initialisers run in the order written. `race` ends with this function, so handlers must
    // capture the objects it refers to and not `race` itself.
    const Race race{
        .card = card,
        .player = player,
        .rival = AddRivalVehicle(scene),
        .finish = finish,
        .generator = AddTrack(scene, finish.root),
        .cameras = AddRaceCameras(scene, player),
        .starter = rules.Add<Brendix::Vortano::GameStarter>(),
        .finisher = rules.Add<LevelFinisher>(),
        .state = rules.Add<GameStateManager>(),
        .results = rules.Add<BrendixCore::GameStateEventsListener>(),
    };
    BindRaceRules(race);
    AddRaceScreens(canvas, race);
    AddRaceFeedback(scene, race);
}
