/*
 * Re-raises the events of one LevelSystem as events of a component, so that receivers can
 * subscribe here instead; the level events carry their level along.
 */
#pragma once

#include "engine/scene/component.h"
#include "framework/level_system.h"

namespace BrendixCore {

/// Passes on what the level system announces, while it is enabled.
class LevelSystemEventsListener : public Component {
public:
    // Must be set before the component is enabled, since OnEnable subscribes through it.
    Ref<LevelSystem> levelSystem;
    Event<> OnLevelLoadingStarted;
    Event<> OnLevelLoadingEnded;
    LevelDataEvent OnLevelLoaded;
    LevelDataEvent OnLevelUnloaded;

protected:
    void OnEnable() override;

private:
    void RelayStarted() { OnLevelLoadingStarted.Raise(); }
    void RelayEnded() { OnLevelLoadingEnded.Raise(); }
    void RelayLoaded(LevelData& level) { OnLevelLoaded.Raise(level); }
    void RelayUnloaded(LevelData& level) { OnLevelUnloaded.Raise(level); }
};

}  // namespace BrendixCore
