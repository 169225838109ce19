#pragma once

#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Blurs the picture more and more, holds it, and drops it at once.
class BlurTransition final : public TransitionEffect {
public:
    float blurMin = 0;  ///< Radii, as fractions of the picture's height.
    float blurMax = 0.01f;

    Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) override;
    Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) override;
};

}  // namespace ScreenTransitions
