/*
 * Fills the strip once, at the first frame, after checking that the lists are long enough to index
 * without further tests.
 */
#include "menus/level_zoning.h"

namespace Brendix::UI {

void LevelZoning::OnFirstFrame() {
    const std::size_t zoneSize = CheckedZoneSize();
    // Level 8 in zones of 5 gives a count of 2: the labels run from 6 to 11, and the block at
    // index 2 is current.
    const auto level = static_cast<std::size_t>(_levelSystem->CurrentLevelNumber());
    const std::size_t count = (level - 1) % zoneSize;  // Levels passed in this zone.

    for (std::size_t i = 0; i <= zoneSize; ++i) {
        levelTexts[i]->text = std::to_string(level - count + i);
        levelBlocks[i]->color = i < count ? oldLevelColor : otherLevelColor;
        if (setZoningBars && i < count) levelBars[i]->SetProgress(1);
    }
    levelBlocks[count]->color = currentLevelColor;
}

std::size_t LevelZoning::CheckedZoneSize() const {
    Require(zoningCount > 0, "a zone needs at least one level");
    const auto size = static_cast<std::size_t>(zoningCount);
    Require(levelTexts.size() > size && levelBlocks.size() > size, "the strip needs {} labels and blocks",
            size + 1);
    // The count is at most size - 1, so the last bar ever filled has index size - 2.
    Require(!setZoningBars || levelBars.size() >= size - 1, "the strip needs {} bars", size - 1);
    return size;
}

}  // namespace Brendix::UI
