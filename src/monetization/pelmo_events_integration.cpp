/*
 * Passes the play, win and game-over events on to the publisher's analytics while the component is
 * enabled, each with the level number read at that moment.
 */
#include "monetization/pelmo_events_integration.h"

#include "sdk/publisher_sdk.h"

void PelmoEventsIntegration::OnEnable() {
    ListenWhileEnabled(gameStateEvents->OnPlay, &PelmoEventsIntegration::OnPlay);
    ListenWhileEnabled(gameStateEvents->OnWin, &PelmoEventsIntegration::OnWin);
    ListenWhileEnabled(gameStateEvents->OnGameOver, &PelmoEventsIntegration::OnGameOver);
}

void PelmoEventsIntegration::OnPlay() {
    PublisherSdk::Current().GameStarted(CurrentLevelNumber());
}

void PelmoEventsIntegration::OnWin() {
    // A loss sends the same 0, so only the flag tells the two endings apart.
    PublisherSdk::Current().GameFinished(true, 0, CurrentLevelNumber());
}

void PelmoEventsIntegration::OnGameOver() {
    PublisherSdk::Current().GameFinished(false, 0, CurrentLevelNumber());
}

std::string PelmoEventsIntegration::CurrentLevelNumber() const {
    return std::to_string(levelSystem->CurrentLevelNumber());
}
