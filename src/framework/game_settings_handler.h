#pragma once

#include "engine/scene/component.h"
#include "engine/system/application.h"

/// Applies the application's settings when it is created.
class GameSettingsHandler : public Component {
public:
    int targetFrameRate = 60;  ///< From 0 to 144.
    LoadingPriority backgroundLoadingPriority = LoadingPriority::Low;

protected:
    void OnCreate() override {
        Application::SetBackgroundLoadingPriority(backgroundLoadingPriority);
        Application::SetTargetFrameRate(targetFrameRate);
    }
};
