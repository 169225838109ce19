#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "framework/level_system.h"
#include "menus/progress_bar.h"

namespace Brendix::UI {

/// A strip of the levels of the current zone, and the first of the next, that marks where the player is.
class LevelZoning : public Component {
public:
    int zoningCount = 5;  ///< Levels in a zone.
    bool setZoningBars = false;
    std::vector<Ref<RichLabel>> levelTexts;   ///< One more than a zone has levels.
    std::vector<Ref<Image>> levelBlocks;      ///< One more than a zone has levels.
    std::vector<Ref<ProgressBar>> levelBars;  ///< One fewer than a zone has levels, if they are set.
    Ref<BrendixCore::LevelSystem> _levelSystem;
    Color currentLevelColor = kTransparent;
    Color oldLevelColor = kTransparent;
    Color otherLevelColor = kTransparent;

private:
    void OnFirstFrame() override;

    std::size_t CheckedZoneSize() const;
};

}  // namespace Brendix::UI
