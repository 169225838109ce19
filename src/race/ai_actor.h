#pragma once

#include "engine/scene/component.h"

/// Marks the rival's vehicle.
class AIActor : public Component {};
