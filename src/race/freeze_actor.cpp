/*
 * Runs each freeze as a routine of its own: wait out the delay, freeze, wait again, thaw.
 */
#include "race/freeze_actor.h"

void FreezeActor::Freeze() {
    OnFreezeStarted.Raise();
    StartRoutine(FreezeRoutine());
}

Routine FreezeActor::FreezeRoutine() {
    co_await Seconds(freezeDelay);
    ToggleFreeze(true);
    co_await Seconds(freezeDuration);
    ToggleFreeze(false);
    OnFreezeEnded.Raise();
}

void FreezeActor::ToggleFreeze(bool freeze) {
    ice->SetActive(freeze);
    // A kinematic body does not react to forces, so the vehicle stays put.
    body->SetKinematic(freeze);
}
