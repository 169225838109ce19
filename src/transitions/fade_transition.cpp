/*
 * Drives the same progress value up before the hidden work and down after it.
 */
#include "transitions/fade_transition.h"

#include "transitions/transition_screen.h"

namespace ScreenTransitions {

Routine FadeTransition::AnimateOnLoadingStarted(TransitionScreen& transitionScreen) {
    transitionScreen.Material().color = fadeToColor;
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, false);
    // The picture may go only once the colour covers it. The delay then runs inside the first
    // half, so an earlier end signal waits for it.
    transitionScreen.MakeTextureTransparent();
    if (fadedDelay > 0) co_await Seconds(fadedDelay);
}

Routine FadeTransition::AnimateOnLoadingEnded(TransitionScreen& transitionScreen) {
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, true);
}

}  // namespace ScreenTransitions
