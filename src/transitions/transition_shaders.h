#pragma once

#include "engine/render/shader.h"

/// The shader that goes with each effect.
namespace ScreenTransitions::Shaders {

inline Shader Blur() {
    return Shader("transition_blur");
}
inline Shader Fade() {
    return Shader("transition_fade");
}
inline Shader ImageMask() {
    return Shader("transition_image_mask");
}
inline Shader Ripple() {
    return Shader("transition_ripple");
}
inline Shader Wind() {
    return Shader("transition_wind");
}
/// For the image of a `MaskTransition`: hidden at a progress of 0, it closes in from its rim until 1.
inline Shader MaskedImage() {
    return Shader("masked_image");
}

}  // namespace ScreenTransitions::Shaders
