/*
 * Passes a level's start and result on to the shared events, and saves progress on quitting.
 */
#include "framework/game_state_manager.h"

void GameStateManager::Play() {
    gameStateEvents->TriggerPlayEvent();
}

void GameStateManager::Win() {
    // GameOver sets the same flag, so whichever result comes first stands.
    if (std::exchange(_finished, true)) return;
    _won = true;
    // Noted before the event, because NoteWin ignores a win once a listener has started a load.
    if (levelSystem) levelSystem->NoteWin();
    gameStateEvents->TriggerWinEvent();
}

void GameStateManager::GameOver() {
    if (std::exchange(_finished, true)) return;
    gameStateEvents->TriggerGameOverEvent();
}

void GameStateManager::OnFirstFrame() {
    if (autoPlayGame) Play();
}

void GameStateManager::OnQuit() {
    if (levelSystem) levelSystem->SaveNextLevelIfWon();
}
