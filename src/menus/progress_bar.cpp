/*
 * Tweens the image's fill towards a ratio.
 */
#include "menus/progress_bar.h"

#include "engine/tween/tweens.h"

namespace Brendix::UI {

void ProgressBar::FillTo(float ratio, float seconds) {
    const auto getFill = [image = progressImage] { return image->fillAmount; };
    // Clamped at each step, so a target above 1 still leaves the bar full.
    const auto setFill = [image = progressImage](float fill) { image->fillAmount = Clamp01(fill); };
    Tweens::Number(*progressImage, getFill, setFill, ratio, seconds);
}

}  // namespace Brendix::UI
