#pragma once

#include "content/scenes/finish_area.h"
#include "content/ui/drawing_card.h"
#include "content/vehicles/player_vehicle.h"
#include "content/vehicles/rival_vehicle.h"
#include "framework/game_state_events_listener.h"
#include "framework/game_state_manager.h"
#include "race/camera_state_controller.h"
#include "race/game_starter.h"
#include "race/level_finisher.h"
#include "track/level_parkour_generator.h"

/// The parts of the main scene that its bindings speak of. It lasts only while the scene is built.
struct Race {
    DrawingCard card;
    PlayerVehicle player;
    RivalVehicle rival;
    FinishArea finish;
    Brendix::ParkourGeneration::LevelParkourGenerator& generator;
    Brendix::Cameras::CameraStateController& cameras;
    Brendix::Vortano::GameStarter& starter;
    LevelFinisher& finisher;
    GameStateManager& state;
    BrendixCore::GameStateEventsListener& results;
};
