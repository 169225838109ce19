#pragma once

#include "engine/ui/canvas.h"

/// The game's name over the whole screen.
SceneObject& AddLoadingPanel(Canvas& canvas);
