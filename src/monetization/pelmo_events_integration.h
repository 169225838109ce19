#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/game_state_events.h"
#include "framework/level_system.h"

/// Tells the publisher's analytics when a level starts and how it ends.
class PelmoEventsIntegration : public Component {
public:
    Ref<BrendixCore::LevelSystem> levelSystem;
    Ref<BrendixCore::Core::GameStateEvents> gameStateEvents;

private:
    void OnEnable() override;

    void OnPlay();
    void OnWin();
    void OnGameOver();
    std::string CurrentLevelNumber() const;
};
