#include "race/level_finisher.h"

void LevelFinisher::FinishGame(bool success) {
    if (gameFinished) return;
    gameFinished = true;  // Before the event, whose listeners may call back.
    (success ? OnPlayerWon : OnPlayerFailed).Raise();
}
