#pragma once

#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/rewarded_coin_button.h"

// Both panels start inactive.

struct WinPanel {
    SceneObject& root;
    Event<>& opened;
    Label& gateFactor;  ///< Beside the level's coins.
    Animator& needle;
    Button& claim;
    RewardedCoinButton& reward;
    SceneObject& claimedMark;  ///< Takes the place of the button; inactive at first.
    Button& next;
};

struct GameOverPanel {
    SceneObject& root;
    Event<>& opened;
    Button& skip;
    Button& retry;
};

WinPanel AddWinPanel(const UiRect& screen);
GameOverPanel AddGameOverPanel(const UiRect& screen);
