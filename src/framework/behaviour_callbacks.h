#pragma once

#include "engine/scene/component.h"

/// Lets a scene bind actions to an object's creation and first frame.
class BehaviourCallbacks : public Component {
public:
    Event<> OnAwake;
    Event<> OnStart;

protected:
    void OnCreate() override { OnAwake.Raise(); }
    void OnFirstFrame() override { OnStart.Raise(); }
};
