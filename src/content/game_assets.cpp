/*
 * Hands the level system and game configuration to the configurations using them.
 */
#include "content/game_assets.h"

GameAssets::GameAssets() {
    gameConfig.levelSystem = levelSystem;
    rivalPower.gameConfig = gameConfig;
    trackConfig.levelSystem = levelSystem;
    trackConfig.gameConfig = gameConfig;
}
