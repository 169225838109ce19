#pragma once

#include "transitions/transition_effect.h"

namespace ScreenTransitions {

/// Closes a shaped window on the picture, and opens it again on the new screen.
class ImageMaskTransition final : public TransitionEffect {
public:
    TexturePtr maskTexture;  ///< Square, and opaque where the window is, which should include its middle.
    Color backgroundColor = kBlack;

    Routine AnimateOnLoadingStarted(TransitionScreen& transitionScreen) override;
    Routine AnimateOnLoadingEnded(TransitionScreen& transitionScreen) override;
};

}  // namespace ScreenTransitions
