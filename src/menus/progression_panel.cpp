#include "menus/progression_panel.h"

namespace Brendix::UI {

void ProgressionPanel::OnFirstFrame() {
    levelText->text = std::to_string(levelSystem->CurrentLevelNumber());
}

void ProgressionPanel::OnFrame() {
    // While time stands still no tween ends, and a new one each frame would pile up.
    if (Time::Delta() == 0) return;
    progressBar->SetProgress(
        Lerp(progressBar->Progress(), progressionRatio.Value(), Time::Delta() * fillSpeed));
}

}  // namespace Brendix::UI
