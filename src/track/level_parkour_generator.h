#pragma once

#include <unordered_map>
#include <vector>

#include "track/parkour_generation_config_data.h"

namespace Brendix::ParkourGeneration {

/// Lays the level's track along +z, a platform a frame, copies it to the other lanes and places the finish.
/// Every child of its object is its own to destroy.
class LevelParkourGenerator : public Component {
public:
    Ref<ParkourGenerationConfigData> config;
    Ref<BrendixCore::LevelSystem> levelSystem;
    bool log = false;  ///< Whether to log how long the laying took.
    bool generateOnStart = false;
    bool useLevelNumberSeed = true;  ///< Whether to seed the shared random generator first.
    Ref<SceneObject> levelEnd;
    std::vector<float> extraPlatformsXPositions;  ///< The world x of each other lane.

    Event<> OnGenerationStarted;
    /// Also after a laying that failed. The last platform's copies arrive in the next frame.
    Event<> OnGenerationCompleted;
    Event<> OnCleared;

    /// Lays a new track in place of any earlier one.
    void Generate();
    /// Ends a laying that is under way, and removes the track.
    void Clear();

    /// The platforms of the centre line, from the start on.
    const std::vector<Ref<Platform>>& CenterPlatforms() const { return centerPlatforms; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    using PlatformHandle = PlatformAddressable::Handle;

    struct PlatformCountData {
        int MaxCount = 0;
        int Count = 0;
    };

    struct PlatformCreationData {
        PlatformAddressable platformAddressable;
        PlatformHandle opHandle;
    };

    Routine GenerateParkour();
    Routine CreatePlatforms();
    Task<PlatformCreationData> CreateRandomPlatform(Vec3 position);
    void ExtendTrack(const PlatformCreationData& drawn);
    PlatformHandle InstantiatePlatform(const PlatformAddressable& reference, Vec3 position);
    void InstantiateExtraPlatforms(const PlatformAddressable& reference, Vec3 position);
    void HandleRandomSeed() const;
    void CreateParentObjects();
    Vec3 TrackEnd() const;

    /// Counts one more platform of this list entry, unless that would break its cap.
    bool TryCount(const PlatformAddressable& entry, const Platform& platform);
    bool HasAvailablePlatforms() const;
    std::size_t GetConsumedPlatformCount() const;

    void ReleasePlatform(const PlatformHandle& handle);
    void ReleaseAllPlatforms();

    Ref<SceneObject> platformsParent;
    RoutineHandle generateRoutine;
    /// By list entry, not by template: one that is listed twice has two caps.
    std::unordered_map<const PlatformAddressable*, PlatformCountData> generatedPlatformCounts;
    std::vector<PlatformHandle> allOpHandles;
    std::vector<Ref<Platform>> centerPlatforms;
    float currentZOffset = 0;
    float currentWorldYPos = 0;
};

}  // namespace Brendix::ParkourGeneration
