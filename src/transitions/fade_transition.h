#pragma once

#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Fades the picture to a colour, and the colour to the new screen.
class FadeTransition final : public TransitionEffect {
public:
    Color fadeToColor = kBlack;
    float fadedDelay = 0;  ///< Least game seconds for which the plain colour stays.

    Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) override;
    Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) override;
};

}  // namespace ScreenTransitions
