#include "content/scenes/first_scene.h"

#include "content/game_assets.h"
#include "framework/game_settings_handler.h"
#include "framework/level_system_loader.h"

void BuildFirstScene(Scene& scene) {
    scene.AddObject("Settings").Add<GameSettingsHandler>();
    scene.AddObject("Level loader").Add<LevelSystemLoader>()._levelSystem = Assets().levelSystem;
}
