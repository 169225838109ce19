/*
 * Sets the rings up while progress rests at 0, and moves it to 1 only after the hidden work.
 */
#include "transitions/ripple_transition.h"

#include "transitions/transition_screen.h"

namespace ScreenTransitions {

Routine RippleTransition::AnimateOnLoadingStarted(TransitionScreen& transitionScreen) {
    Material& material = transitionScreen.Material();
    // A finished run leaves progress at 1, where the picture is washed away; it must be whole
    // again before it can be held.
    material.SetFloat(TransitionScreen::Progress, 0);
    material.SetFloat("_Speed", speed);
    material.SetFloat("_Amplitude", amplitude);
    co_await NextFrame();
}

Routine RippleTransition::AnimateOnLoadingEnded(TransitionScreen& transitionScreen) {
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, false);
}

}  // namespace ScreenTransitions
