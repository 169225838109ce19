#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/freeze_enemy_button.h"

/// What shows during the race. It starts inactive.
struct RaceHud {
    SceneObject& root;
    Button& retry;
    Button& freeze;
    FreezeEnemyButton& freezeOffer;
    Label& gateFactor;  ///< Empty until a multiplier gate is passed.
};

RaceHud AddRaceHud(const UiRect& screen);

/// Pops up the factor of the gate that was just passed.
void ShowGateFactor(Label& label, int factor);
