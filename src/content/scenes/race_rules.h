#pragma once

#include "content/scenes/race.h"

/// Wires up how a race gets ready, starts and ends.
void BindRaceRules(const Race& race);
