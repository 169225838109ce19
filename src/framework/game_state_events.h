#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"

namespace BrendixCore::Core {

/// The moments of a level's run, for anyone to listen to.
class GameStateEvents : public Asset {
public:
    Event<> OnPlay;
    Event<> OnPause;
    Event<> OnWin;
    Event<> OnGameOver;

    void TriggerPlayEvent() const { OnPlay.Raise(); }
    void TriggerPauseEvent() const { OnPause.Raise(); }
    void TriggerWinEvent() const { OnWin.Raise(); }
    void TriggerGameOverEvent() const { OnGameOver.Raise(); }
};

}  // namespace BrendixCore::Core
