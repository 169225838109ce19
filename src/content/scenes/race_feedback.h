#pragma once

#include "content/scenes/race.h"

/// The sounds, vibrations and particles with which the race answers what happens in it.
void AddRaceFeedback(Scene& scene, const Race& race);
