#pragma once

#include "engine/scene/component.h"

/// Decides the race, once. It ends when the rival arrives: won if the player got there before.
class LevelFinisher : public Component {
public:
    Event<> OnPlayerWon;
    Event<> OnPlayerFailed;

    void OnPlayerFinished() { playerFinished = true; }
    void OnEnemyFinished() { FinishGame(playerFinished); }
    void FinishGame(bool success);

private:
    bool gameFinished = false;
    bool playerFinished = false;
};
