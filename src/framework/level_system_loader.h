#pragma once

#include "framework/level_system.h"
#include "framework/singleton.h"

/// Starts the game at the saved level, and passes on what the level system announces. It is always kept.
class LevelSystemLoader : public BrendixCore::Utils::Singleton<LevelSystemLoader> {
public:
    Ref<BrendixCore::LevelSystem> _levelSystem;
    Event<> BeforeLoadingStartedEvent;  ///< Once, ahead of the first load.
    Event<> LevelLoadingStartedEvent;
    BrendixCore::LevelDataEvent LevelLoadedEvent;
    BrendixCore::LevelDataEvent LevelUnLoadedEvent;

protected:
    void OnCreate() override;
    void OnInstanceCreated() override;
    void OnInstanceDestroyed() override;
    void OnFirstFrame() override;

    virtual void OnBeforeLoadingStarted() { BeforeLoadingStartedEvent.Raise(); }
    virtual void OnLevelLoadingStarted() { LevelLoadingStartedEvent.Raise(); }
    virtual void OnLevelLoaded(BrendixCore::LevelData& level) { LevelLoadedEvent.Raise(level); }
    virtual void OnLevelUnLoaded(BrendixCore::LevelData& level) { LevelUnLoadedEvent.Raise(level); }
};
