/*
 * Registers the main scene and one scene for each environment, and fills the shared level list.
 * The opening levels come first, then a run of levels for each environment in order: four
 * environments would give 2 + 4 * 3 = 14 levels.
 */
#include "content/levels.h"

#include "content/game_assets.h"
#include "content/scenes/environment_scene.h"
#include "content/scenes/main_scene.h"
#include "engine/scene/scenes.h"
#include "framework/scene_loader_from_build_settings.h"

using BrendixCore::LevelData;

namespace {

constexpr const char* kMainScene = "Main";

/// They keep to the first environment, and are left out once the list starts over.
constexpr int kOpeningLevels = 2;
constexpr int kLevelsPerEnvironment = 3;

LevelData& AddLevel(const Environment& environment) {
    auto& level = CreateAsset<LevelData>();
    level.hasScene = true;
    level.levelScene = environment.name;
    Assets().levelSystem.levels.emplace_back(level);
    return level;
}

}  // namespace

void RegisterLevels() {
    BrendixCore::LevelSystem& levels = Assets().levelSystem;
    levels.sceneLoader = CreateAsset<BrendixCore::SceneLoaderFromBuildSettings>();
    levels.mainScene = kMainScene;
    Scenes::Register(kMainScene, BuildMainScene);

    for (int i = 0; i < kOpeningLevels; ++i) {
        // An opening level goes on both lists. front() needs at least one environment.
        levels.exceptedLevelsOnRecycle.emplace_back(AddLevel(Environments().front()));
    }
    for (const Environment& environment : Environments()) {
        // Captures the environment by reference and runs later, so the elements of Environments()
        // must stay in place.
        Scenes::Register(environment.name, [&](Scene& scene) { BuildEnvironmentScene(scene, environment); });
        for (int i = 0; i < kLevelsPerEnvironment; ++i) AddLevel(environment);
    }
}
