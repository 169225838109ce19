#pragma once

#include "framework/singleton.h"

namespace BrendixCore::Managers {

/// Shows a panel from the start of a load until shortly after its end.
class LoadingUI : public BrendixCore::Utils::Singleton<LoadingUI> {
public:
    Ref<SceneObject> loadingPanel;
    float loadingDelay = 1;          ///< Real seconds that the panel stays after the load.
    bool freezeTimeOnDelay = false;  ///< Whether the game stands still meanwhile.
    Event<> OnEnabled;
    Event<> OnDisabled;

    void OnLoadingStarted();
    void OnLoadingEnded();

private:
    Routine HideAfterDelay();
};

}  // namespace BrendixCore::Managers
