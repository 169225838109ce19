#pragma once

#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Holds the picture still, then washes it away with rings that spread from the middle.
class RippleTransition final : public TransitionEffect {
public:
    float speed = 50;       ///< How fast the rings run on ahead of the opening.
    float amplitude = 100;  ///< How strongly they bend the picture, in percent.

    Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) override;
    Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) override;
};

}  // namespace ScreenTransitions
