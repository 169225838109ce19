/*
 * Gathers in one object what the scenes share, from configuration and wallet to variables, events
 * and track materials. Assets() gives out that object by reference, so what one caller changes,
 * such as the level list, the others see.
 */
#pragma once

#include <string>

#include "audio/haptic_system.h"
#include "audio/sound_system.h"
#include "engine/core/shared_variable.h"
#include "engine/render/material.h"
#include "framework/game_config_data.h"
#include "framework/game_state_events.h"
#include "framework/level_system.h"
#include "menus/coin_system.h"
#include "props/softy_joint.h"
#include "race/ai_power_config_data.h"
#include "track/parkour_generation_config_data.h"

/// What the scenes share: configuration, and the variables and events through which they talk.
struct GameAssets {
    GameAssets();

    BrendixCore::LevelSystem levelSystem;
    BrendixCore::Core::GameStateEvents gameStateEvents;
    Brendix::Solvane::GameConfigData gameConfig;
    Brendix::Solvane::AIPowerConfigData rivalPower;
    Brendix::ParkourGeneration::ParkourGenerationConfigData trackConfig;

    Brendix::Softy::SoftyJointConfig brickJoints;

    Brendix::Economics::CoinSystem wallet;
    Brendix::Sounds::SoundSystem sound;
    HapticSystem haptics;

    SharedVariable<Vec3> playerPosition;
    SharedVariable<Vec3> rivalPosition;
    // Its y is the height to which the dancing rider comes down.
    SharedVariable<Vec3> finishPosition;
    SharedVariable<float> playerProgress;
    SharedVariable<float> rivalProgress;
    SharedVariable<int> collectedCoins;
    // Matched by name: a trap's balls carry one look for each environment, keyed by that
    // environment's name.
    SharedVariable<std::string> environment;

    SharedEvent<> trackLaid;
    SharedEvent<> drawEnded;
    SharedEvent<Vec3> coinPickedUp;

    // The track is built from these, and each environment paints them in its own colours.
    MaterialPtr road = Material::Lit();
    MaterialPtr roadSide = Material::Lit();
    // Shared by risers, walls, ridges and tunnel roofs, so a change of colour here shows on all of
    // them.
    MaterialPtr obstacle = Material::Lit();
};

inline GameAssets& Assets() {
    return Service<GameAssets>();
}
