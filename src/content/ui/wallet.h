#pragma once

#include "engine/ui/ui_rect.h"
#include "menus/coin_ui.h"

/// The coin counter in the top right corner, to which picked-up coins fly.
Brendix::Economics::UI::CoinUI& AddWallet(const UiRect& screen);
