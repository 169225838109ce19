/*
 * Ties four events of a run to virtual handlers, which a subclass can override, and raises this
 * component's own events from them.
 */
#include "framework/game_state_events_listener.h"

namespace BrendixCore {

void GameStateEventsListener::OnEnable() {
    ListenWhileEnabled(gameStateEvents->OnPlay, &GameStateEventsListener::OnGameStarted);
    ListenWhileEnabled(gameStateEvents->OnPause, &GameStateEventsListener::OnGamePaused);
    ListenWhileEnabled(gameStateEvents->OnWin, &GameStateEventsListener::OnGameWin);
    ListenWhileEnabled(gameStateEvents->OnGameOver, &GameStateEventsListener::OnGameOver);
}

void GameStateEventsListener::OnGameWin() {
    // The particular result goes out before the shared finish, so listeners to the finish run
    // after it.
    OnGameWinEvent.Raise();
    OnGameFinished();
}

void GameStateEventsListener::OnGameOver() {
    OnGameOverEvent.Raise();
    OnGameFinished();
}

}  // namespace BrendixCore
