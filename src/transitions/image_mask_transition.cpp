/*
 * Sets the mask and background before the progress value starts to move, then runs it from 0 to 1
 * and later back.
 */
#include "transitions/image_mask_transition.h"

#include "transitions/transition_screen.h"

namespace ScreenTransitions {

Routine ImageMaskTransition::AnimateOnLoadingStarted(TransitionScreen& transitionScreen) {
    transitionScreen.Material().color = backgroundColor;
    transitionScreen.Material().SetTexture("_MaskTex", maskTexture);
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, false);
}

Routine ImageMaskTransition::AnimateOnLoadingEnded(TransitionScreen& transitionScreen) {
    // Dropped before the window opens, or it would open again on the old picture.
    transitionScreen.MakeTextureTransparent();
    co_await transitionScreen.TickProgressPropertyInMaterial(duration, true);
}

}  // namespace ScreenTransitions
