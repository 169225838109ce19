/*
 * Sets the material to zero progress with this effect's streak settings and lets a frame pass,
 * then, once loading has ended, runs the progress in that same material over `duration`.
 */
#include "transitions/wind_transition.h"

#include "transitions/transition_screen.h"

namespace ScreenTransitions {

Routine WindTransition::AnimateOnLoadingStarted(TransitionScreen& transitionScreen) {
    Material& material = transitionScreen.Material();
    material.SetFloat(TransitionScreen::Progress, 0);
    material.SetFloat("_Size", size);
    material.SetFloat("_WindVerticalSegments", windVerticalSegments);
    co_await NextFrame();
}

Routine WindTransition::AnimateOnLoadingEnded(TransitionScreen& transitionScreen) {
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, false);
}

}  // namespace ScreenTransitions
