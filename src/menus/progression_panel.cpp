#include "menus/progression_panel.h"

namespace Brendix::UI {

void ProgressionPanel::OnFirstFrame() {
    levelText->text = std::to_string(levelSystem->CurrentLevelNumber());
}

void ProgressionPanel::OnFrame() {
    progressBar->SetProgress(
        Lerp(progressBar->Progress(), progressionRatio.Value(), Time::Delta() * fillSpeed));
}

}  // namespace Brendix::UI
