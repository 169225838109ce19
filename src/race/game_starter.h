#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/component.h"

namespace Brendix::Vortano {

/// Starts the race when the player's first drawing is finished.
class GameStarter : public Component {
public:
    Ref<SharedEvent<>> drawEndedEvent;
    Event<> StartGameEvent;

protected:
    void OnEnable() override { ListenWhileEnabled(*drawEndedEvent, &GameStarter::OnDrawCompleted); }

private:
    void OnDrawCompleted() {
        SetEnabled(false);
        StartGameEvent.Raise();
    }
};

}  // namespace Brendix::Vortano
