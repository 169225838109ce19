#pragma once

#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Holds the picture still, then blows it off to the left in streaks.
class WindTransition final : public TransitionEffect {
public:
    float size = 0.3f;                 ///< The length of the streaks, as a fraction of the picture's width.
    float windVerticalSegments = 100;  ///< How many streaks there are.

    Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) override;
    Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) override;
};

}  // namespace ScreenTransitions
