#pragma once

#include "framework/game_state_events.h"
#include "framework/level_save_manager.h"
#include "framework/level_system.h"
#include "framework/scene_loader_from_build_settings.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/stand_in_test.h"

/// The stand-ins, the ad manager and an empty main scene, put together as the game does it.
class AdsTest : public StandInTest {
protected:
    using StandInTest::StandInTest;

    /// Starts a new run on the channel, at level 3.
    void Launch(const ChannelConfig& config, const EngineSettings& settings = {}) {
        Relaunch(settings);
        InstallDesktopSdks(config, ZarnAdsManager::showRewarded);
        AddManager();
        MakeLevels();
        events = CreateAsset<BrendixCore::Core::GameStateEvents>();
        // Cleared last, so that nothing noted during the setup is taken for the work of the test.
        heard.clear();
        logged.clear();
    }

    static ZarnAdsManager& AddManager() {
        // The scope spans the whole wiring, because the manager is added before the slot and area
        // it points to exist.
        const BuildScope scope;
        SceneObject& root = NewCanvas();
        auto& manager = root.Add<ZarnAdsManager>();
        UiRect& slot = AddUi(root, "Slot", UiLayout::At(Anchor::kTopLeft, {170, -150}, {300, 200}));
        manager.zarnPushItem = slot.Object().Add<ZarnPushItem>();
        manager.zarnPushItem->content = slot;
        UiRect& area = AddUi(root, "Area", UiLayout::At(Anchor::kBottom, {0, 330}, {600, 400}));
        manager.originAds = area.Object().Add<OriginAdsRect>();
        manager.originAds->realTrans = AddUi(area, "Square", UiLayout::Centered({}));
        return manager;
    }

    Ref<BrendixCore::LevelSystem> levels;
    Ref<BrendixCore::Core::GameStateEvents> events;

private:
    /// Each load of the main scene is noted in `heard`.
    void MakeLevels() {
        // The number is read when the scene loads, not when it is registered, so it shows the
        // level that the caller had moved to.
        Scenes::Register("Main", [this](Scene&) {
            heard.push_back(fmt::format("load {}", levels->CurrentLevelNumber()));
        });
        levels = CreateAsset<BrendixCore::LevelSystem>();
        levels->sceneLoader = CreateAsset<BrendixCore::SceneLoaderFromBuildSettings>();
        levels->mainScene = "Main";
        // CreateAsset runs once here, so all ten entries refer to the same level data.
        levels->levels.assign(10, CreateAsset<BrendixCore::LevelData>());
        BrendixCore::LevelSaveManager::SaveLevel(3, 2);
    }
};
