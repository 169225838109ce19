#pragma once

#include "engine/ui/image.h"

namespace Brendix::UI {

/// Moves the fill of an image in short tweens.
class ProgressBar : public Component {
public:
    Ref<Image> progressImage;
    float fillDuration = 0.1f;  ///< Game seconds, as is the other.
    float resetFillDuration = 0.2f;

    float Progress() const { return progressImage->fillAmount; }
    void SetProgress(float ratio) { FillTo(ratio, fillDuration); }
    void ResetProgress() { FillTo(0, resetFillDuration); }

private:
    void FillTo(float ratio, float seconds);
};

}  // namespace Brendix::UI
