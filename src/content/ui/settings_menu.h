#pragma once

#include "engine/ui/ui_rect.h"

/// The gear in the top left corner, and the switches and links that drop down from it.
void AddSettingsMenu(const UiRect& screen);
