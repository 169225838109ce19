#pragma once

#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"

namespace ScreenTransitions {

/// Closes and opens the mask of one image on the canvas.
class MaskTransition : public Component {
public:
    Ref<Image> image;
    float outsideToInsideDuration = 0.5f;
    Ease outsideToInsideEase = kDefaultEase;
    float insideToOutsideDuration = 0.5f;
    Ease insideToOutsideEase = kDefaultEase;

    void AnimateOutsideToInside() { AnimateProgress(1, outsideToInsideDuration, outsideToInsideEase); }
    void AnimateInsideToOutside() { AnimateProgress(0, insideToOutsideDuration, insideToOutsideEase); }

protected:
    void OnCreate() override;

private:
    void AnimateProgress(float progress, float duration, Ease ease);

    MaterialPtr material;  ///< The image's own copy, so that others with the same material stay as they are.
};

}  // namespace ScreenTransitions
