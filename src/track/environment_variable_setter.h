#pragma once

#include <string>

#include "engine/core/shared_variable.h"
#include "engine/scene/component.h"

/// Publishes the name of its scene's environment at its first frame.
class EnvironmentVariableSetter : public Component {
public:
    SharedValue<std::string> currentEnvVariable;
    SharedValue<std::string> sceneEnvironmentVariable;

protected:
    void OnFirstFrame() override { currentEnvVariable.SetValue(sceneEnvironmentVariable.Value()); }
};
