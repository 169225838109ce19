#pragma once

#include "content/scenes/race.h"

/// The screens before, during and after the race, and what their buttons do.
void AddRaceScreens(Canvas& canvas, const Race& race);
