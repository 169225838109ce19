#pragma once

#include "engine/ui/ui_rect.h"

/// What shows before the race: the level, its zone, the channel's extras and the settings.
SceneObject& AddHomeScreen(const UiRect& screen);
