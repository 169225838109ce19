#pragma once

#include <cstdint>

/// The game's clock, in seconds. Game time follows the time scale; real time does not.
namespace Time {

/// Game time since the start; inside a physics step, the time of that step.
double Now();
/// Game time that this frame covers; inside a physics step, the length of the step.
float Delta();

double RealNow();
float RealDelta();

/// The number of the frame, from 1.
std::int64_t Frame();

float Scale();
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);

/// The number of physics steps begun so far.
std::int64_t PhysicsStepCount();
/// How far the frame lies beyond the last physics step, as a fraction of a step.
float PhysicsStepFraction();

// For the engine's loop.

void BeginFrame(float realSeconds);
/// Enters the next physics step if the frame has time left for one, and leaves the steps if it has not.
bool NextPhysicsStep();

}  // namespace Time
