#pragma once

#include <string>
#include <vector>

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

/// Shows the one variant of a ball that belongs to the current environment.
class PlatformBallSetup : public Component {
public:
    struct BallEnvMatchData {
        Ref<SceneObject> ball;
        SharedValue<std::string> env;

        void ToggleBall(bool active) const { ball->SetActive(active); }
    };

    SharedValue<std::string> currentEnv;
    std::vector<BallEnvMatchData> ballsByEnv;

    /// Does nothing while no environment is named.
    void UpdateActiveBall() const;

protected:
    void OnFirstFrame() override { UpdateActiveBall(); }
};
