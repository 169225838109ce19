/*
 * Picks the platforms that a track may use and says how long it runs. A draw first resolves the
 * level to a list, then takes one entry from it. The test options swap in a merged list and can
 * pin the draw to one entry. The pointers and references handed out lead into this asset's own
 * vectors, so they hold only while those stay unchanged.
 */
#include "track/parkour_generation_config_data.h"

#include <unordered_set>
#include <utility>

#include "engine/core/random.h"
#include "framework/debug_options.h"

namespace Brendix::ParkourGeneration {

const std::vector<PlatformAddressable>& ParkourGenerationConfigData::GetPlatformsByCurrentLevel() {
    if (DebugOptions::UseTestLevel_) return TestPlatforms();
    const int level = levelSystem->CurrentLevelNumber();
    for (const LevelParkourData& range : platformsByLevel) {
        if (range.startEnd.x <= level && level <= range.startEnd.y) return range.platforms;
    }
    Fail("no range of levels holds level {}", level);
}

const PlatformAddressable* ParkourGenerationConfigData::GetRandomPlatformAddressableByCurrentLevel() {
    return GetRandomElement(GetPlatformsByCurrentLevel());
}

bool ParkourGenerationConfigData::IsTestTrackForced() {
    const int track = DebugOptions::Level_;
    // A Level_ outside 1 to the list's size does not pin the draw, which then stays random within
    // the test list.
    return DebugOptions::UseTestLevel_ && track >= 1 && std::cmp_less_equal(track, TestPlatforms().size());
}

float ParkourGenerationConfigData::GetParkourSizeByLevel() const {
    return gameConfig->LerpByLevelRatio(startParkourLength, endParkourLength);
}

float ParkourGenerationConfigData::GetRandomParkourSize() const {
    return Random::Shared().Float(startParkourLength, endParkourLength);
}

const std::vector<PlatformAddressable>& ParkourGenerationConfigData::TestPlatforms() {
    // Filled on first use and then kept, so later edits to platformsByLevel do not reach it.
    if (testAllPlatformAddressable.empty()) {
        std::unordered_set<std::string> listed;
        for (const LevelParkourData& range : platformsByLevel) {
            for (const PlatformAddressable& platform : range.platforms) {
                if (listed.insert(platform.Address()).second) testAllPlatformAddressable.push_back(platform);
            }
        }
    }
    return testAllPlatformAddressable;
}

const PlatformAddressable* ParkourGenerationConfigData::GetRandomElement(
    const std::vector<PlatformAddressable>& list) {
    if (list.empty()) return nullptr;
    // Pinning implies UseTestLevel_, so the list is the test list here and the index fits: Level_
    // 3 takes index 2.
    if (IsTestTrackForced()) return &list.at(DebugOptions::Level_ - 1);
    return &list.at(Random::Shared().Int(0, static_cast<int>(list.size())));
}

}  // namespace Brendix::ParkourGeneration
