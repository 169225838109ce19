#pragma once

#include "framework/game_state_events.h"
#include "framework/level_system.h"
#include "framework/singleton.h"

/// Announces the start of a level and its first result. Every level needs a new one: clear `keepAlive`.
class GameStateManager : public BrendixCore::Utils::Singleton<GameStateManager> {
public:
    Ref<BrendixCore::Core::GameStateEvents> gameStateEvents;
    Ref<BrendixCore::LevelSystem> levelSystem;  ///< If set, quitting after a win saves the next level.
    bool autoPlayGame = true;

    bool Finished() const { return _finished; }
    bool Won() const { return _won; }

    void Play();
    void Win();
    void GameOver();

protected:
    void OnFirstFrame() override;
    void OnQuit() override;

private:
    bool _finished = false;
    bool _won = false;
};
