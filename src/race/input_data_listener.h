#pragma once

#include "engine/scene/component.h"
#include "race/player_input_data.h"

/// Passes on the taps and releases of the shared input state, while it is enabled.
class InputDataListener : public Component {
public:
    Ref<PlayerInputData> inputData;
    Event<> OnTapped;
    Event<> OnReleased;

    virtual void OnTappedCallback() { OnTapped.Raise(); }
    virtual void OnReleasedCallback() { OnReleased.Raise(); }

protected:
    void OnEnable() override {
        ListenWhileEnabled(inputData->OnTapped, &InputDataListener::OnTappedCallback);
        ListenWhileEnabled(inputData->OnReleased, &InputDataListener::OnReleasedCallback);
    }
};
