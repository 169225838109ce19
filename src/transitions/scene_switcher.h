#pragma once

#include "engine/scene/component.h"
#include "engine/ui/immediate_ui.h"
#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// A harness for trying an effect: it opens the second scene of the build and offers a button over it.
class SceneSwitcher : public Component, public ImmediateUiListener {
public:
    Ref<TransitionEffect> transitionEffect;

    void OnImmediateUi(ImmediateUi& ui) override;

protected:
    void OnCreate() override;
};

}  // namespace ScreenTransitions
