/*
 * Raises the blur in the first half and gives the second a single frame, after which the overlay
 * goes with the picture still blurred.
 */
#include "transitions/blur_transition.h"

#include "transitions/transition_screen.h"

namespace ScreenTransitions {

Routine BlurTransition::AnimateOnLoadingStarted(TransitionScreen& transitionScreen) {
    co_await transitionScreen.TickProperty("_BlurSize", blurMin, blurMax, duration);
}

Routine BlurTransition::AnimateOnLoadingEnded(TransitionScreen& /*transitionScreen*/) {
    co_await NextFrame();
}

}  // namespace ScreenTransitions
