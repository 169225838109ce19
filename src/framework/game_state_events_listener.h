#pragma once

#include "engine/scene/component.h"
#include "framework/game_state_events.h"

namespace BrendixCore {

/// Passes on the moments of a level's run, while it is enabled.
class GameStateEventsListener : public Component {
public:
    Ref<Core::GameStateEvents> gameStateEvents;
    Event<> OnGameStartedEvent;
    Event<> OnGamePausedEvent;
    Event<> OnGameFinishedEvent;  ///< After either result.
    Event<> OnGameWinEvent;
    Event<> OnGameOverEvent;

protected:
    void OnEnable() override;

    virtual void OnGameStarted() { OnGameStartedEvent.Raise(); }
    virtual void OnGamePaused() { OnGamePausedEvent.Raise(); }
    virtual void OnGameWin();
    virtual void OnGameOver();
    virtual void OnGameFinished() { OnGameFinishedEvent.Raise(); }
};

}  // namespace BrendixCore
