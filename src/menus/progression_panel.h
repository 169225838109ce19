#pragma once

#include "engine/core/shared_variable.h"
#include "engine/ui/label.h"
#include "framework/level_system.h"
#include "menus/progress_bar.h"

namespace Brendix::UI {

/// The race's progress bar, with the level number beside it.
class ProgressionPanel : public Component {
public:
    SharedValue<float> progressionRatio;  ///< From 0 to 1.
    Ref<BrendixCore::LevelSystem> levelSystem;
    Ref<RichLabel> levelText;
    Ref<ProgressBar> progressBar;
    float fillSpeed = 20;  ///< Per second.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Brendix::UI
