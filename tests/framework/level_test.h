/*
 * Sets up a level system whose scenes come from the build list or from addresses, and runs frames
 * until a load has ended. BuildGame comes first, GiveScene can then attach scenes to levels, and
 * Start spawns the loader that begins the first load. The scene builders write their names into
 * heard, where tests compare them with the events around them.
 */
#pragma once

#include "engine/scene/asset_catalog.h"
#include "framework/game_state_manager.h"
#include "framework/level_system_loader.h"
#include "framework/scene_loader_from_addressable.h"
#include "framework/scene_loader_from_build_settings.h"
#include "support/engine_test.h"

using BrendixCore::LevelData;
using BrendixCore::LevelSystem;

enum class Loader { BuildList, Address };

/// A small game: a main scene with a game state, and five levels of which the first two are not recycled.
class LevelTest : public EngineTest {
protected:
    void BuildGame(Loader loader = Loader::BuildList) {
        levels = CreateAsset<LevelSystem>();
        events = CreateAsset<BrendixCore::Core::GameStateEvents>();
        levels->mainScene = "Main";
        for (int i = 0; i < 5; ++i) levels->levels.emplace_back(CreateAsset<LevelData>());
        levels->exceptedLevelsOnRecycle = {levels->levels[0], levels->levels[1]};

        if (loader == Loader::Address) {
            levels->sceneLoader = CreateAsset<BrendixCore::SceneLoaderFromAddressable>();
        } else {
            levels->sceneLoader = CreateAsset<BrendixCore::SceneLoaderFromBuildSettings>();
        }
        // The order gives the numbers in the build list: Main is 0, Desert 1 and Snow 2.
        for (const char* name : {"Main", "Desert", "Snow"}) {
            const auto build = [this](Scene& scene) { BuildScene(scene); };
            if (loader == Loader::Address) {
                AssetCatalog::AddScene(name, build);
            } else {
                Scenes::Register(name, build);
            }
        }
    }

    // The index counts from 0, one less than the level number, and at() throws if it lies outside
    // the list.
    void GiveScene(int levelIndex, const std::string& sceneName) const {
        levels->levels.at(levelIndex)->hasScene = true;
        levels->levels.at(levelIndex)->levelScene = sceneName;
    }

    void Start() {
        Spawn<LevelSystemLoader>([this](auto& loader) { loader._levelSystem = levels; });
        FinishLoading();
    }

    void FinishLoading() {
        // A frame runs before the first look at IsLoading(), so a load that begins in that frame
        // is not taken for one that has ended.
        Step();
        // A failed ASSERT leaves this function alone; the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return !levels->IsLoading(); }));
    }

    /// The place of the current definition in the whole list; 5 for none.
    int Definition() const {
        return static_cast<int>(std::ranges::find(levels->levels, levels->CurrentLevelData()) -
                                levels->levels.begin());
    }

    Ref<LevelSystem> levels;
    Ref<BrendixCore::Core::GameStateEvents> events;

private:
    void BuildScene(Scene& scene) {
        heard.push_back(scene.Name());
        if (scene.Name() != "Main") return;
        auto& state = scene.AddObject("State").Add<GameStateManager>();
        // The state goes with its scene, so each rebuild of Main brings a fresh one that can take
        // a new result.
        state.keepAlive = false;
        state.gameStateEvents = events;
        state.levelSystem = levels;
    }
};
