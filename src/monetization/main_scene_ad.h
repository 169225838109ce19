#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "framework/level_system.h"

/// Opens the banner and the mini-video slot shortly after the main scene starts.
class MainSceneAd : public Component {
public:
    static inline Ref<MainSceneAd> instance;

    Ref<BrendixCore::LevelSystem> levelSystem;  ///< For the debug panel's reload button.

    /// Closes the slot and reports the start of the level. Bind it to the start of the race.
    void OnGameStart();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static void ShowHomeAds();

    static inline PerRun<bool> isFirstTimeLoadMainScene{true};
};
