/*
 * Scales the physics step along with time: at scale 0.1 a step of 0.02 becomes 0.002.
 */
#include "framework/time_manager.h"

using BrendixCore::Utils::TimeManager;

void TimeManager::SetTimeScale(float timeScale) const {
    Time::SetScale(timeScale);
    if (updateFixedDeltaTime && timeScale > 0) Time::SetPhysicsStep(timeScale * defaultFixedTimeStep);
}

void TimeMotionHandler::OnFirstFrame() {
    _timeManager = TimeManager::Instance();
    _timeManager->ResetTimeScale();
}
