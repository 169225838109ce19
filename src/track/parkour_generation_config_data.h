#pragma once

#include <vector>

#include "framework/game_config_data.h"
#include "track/platform.h"

namespace Brendix::ParkourGeneration {

/// Which platforms a level's track is made of, and how long it is.
class ParkourGenerationConfigData : public Asset {
public:
    struct LevelParkourData {
        IVec2 startEnd;  ///< The first and the last level number.
        std::vector<PlatformAddressable> platforms;
    };

    Ref<BrendixCore::LevelSystem> levelSystem;
    Ref<Solvane::GameConfigData> gameConfig;
    float startParkourLength = 100;                  ///< At level 1.
    float endParkourLength = 150;                    ///< At full difficulty.
    std::vector<LevelParkourData> platformsByLevel;  ///< The first range that holds the level counts.

    /// Throws if no range holds the level. With test tracks on, it is every template once, in the order in
    /// which the ranges first name them: test track n is the nth of these.
    const std::vector<PlatformAddressable>& GetPlatformsByCurrentLevel();
    /// An entry of that list, or none if it is empty.
    const PlatformAddressable* GetRandomPlatformAddressableByCurrentLevel();
    /// Whether a test track is chosen, so that every draw gives the same entry.
    bool IsTestTrackForced();

    float GetParkourSizeByLevel() const;
    float GetRandomParkourSize() const;

private:
    const std::vector<PlatformAddressable>& TestPlatforms();
    const PlatformAddressable* GetRandomElement(const std::vector<PlatformAddressable>& list);

    std::vector<PlatformAddressable> testAllPlatformAddressable;
};

}  // namespace Brendix::ParkourGeneration
