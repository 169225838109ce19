#pragma once

#include "engine/scene/component.h"

/// Marks the player's vehicle.
class PlayerActor : public Component {};
