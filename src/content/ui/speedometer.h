#pragma once

#include "engine/render/animator.h"
#include "engine/ui/ui_rect.h"
#include "menus/rewarded_coin_button.h"

/// A dial above `pivot` whose needle picks the factor for `reward`. Returns what swings the needle.
Animator& AddSpeedometer(const UiRect& parent, Vec2 pivot, RewardedCoinButton& reward);
