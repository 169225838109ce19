/*
 * Tweens the progress value of a material that belongs to this image alone; OnCreate makes that
 * material, so it must run before either animation is asked for.
 */
#include "transitions/mask_transition.h"

#include "engine/tween/tweens.h"
#include "transitions/transition_screen.h"

namespace ScreenTransitions {

void MaskTransition::OnCreate() {
    Require(image->material, "the image has no material to mask it with");
    material = image->material->Copy();
    image->material = material;
}

void MaskTransition::AnimateProgress(float progress, float duration, Ease ease) {
    Require(material, "the mask has not been set up");
    // The tween reads its start from the material, so a half-closed mask moves on from where it
    // stands.
    const auto get = [this] { return material->GetFloat(TransitionScreen::Progress); };
    const auto set = [this](float value) { material->SetFloat(TransitionScreen::Progress, value); };
    Tweens::Number(*this, get, set, progress, duration).SetEase(ease);
}

}  // namespace ScreenTransitions
