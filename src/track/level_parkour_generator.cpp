/*
 * Lays the track in a routine that draws a platform from the config, waits for it to load, checks
 * it against its cap, extends the centre line and copies the platform to the other lanes, until
 * the target length is reached. currentZOffset and currentWorldYPos carry the end of the track
 * from one platform to the next. allOpHandles keeps the handle of each instance until its release,
 * so that Clear and OnDestroy can also let go of a track that is half laid.
 */
#include "track/level_parkour_generator.h"

#include "engine/core/random.h"
#include "engine/core/stopwatch.h"
#include "framework/transform_extensions.h"

namespace Brendix::ParkourGeneration {

void LevelParkourGenerator::Generate() {
    Clear();
    generateRoutine = StartRoutine(GenerateParkour());
}

void LevelParkourGenerator::Clear() {
    // Must come first, or a laying still under way could add platforms after the release.
    generateRoutine.Stop();
    ReleaseAllPlatforms();
    TransformExtensions::ClearChildren(Object(), true);
    generatedPlatformCounts.clear();
    centerPlatforms.clear();
    currentZOffset = 0;
    currentWorldYPos = 0;
    OnCleared.Raise();
}

void LevelParkourGenerator::OnFirstFrame() {
    if (generateOnStart) Generate();
}

void LevelParkourGenerator::OnDestroy() {
    generateRoutine.Stop();
    ReleaseAllPlatforms();
}

Routine LevelParkourGenerator::GenerateParkour() {
    OnGenerationStarted.Raise();
    CreateParentObjects();
    const Stopwatch stopwatch;
    try {
        co_await CreatePlatforms();
    } catch (const std::exception& failure) {
        Log::Error("The track could not be laid: {}", failure.what());
    }
    // After a failure too, the finish goes to the end of whatever was laid.
    levelEnd->SetPosition(TrackEnd());
    if (log) Log::Info("Parkour generated in : {:.4f}ms", stopwatch.Milliseconds());
    OnGenerationCompleted.Raise();
}

Routine LevelParkourGenerator::CreatePlatforms() {
    const float targetLength = config->GetParkourSizeByLevel();
    // Stands before the loop, since seeding again for each platform would restart the random
    // sequence.
    HandleRandomSeed();
    // The target is reached or passed, not met exactly: a target of 100 with platforms of 30 gives
    // four, 120 in all.
    while (currentZOffset < targetLength) {
        // Taken before ExtendTrack moves the end, so that the copies lie beside this platform and
        // not beyond it.
        const Vec3 position = TrackEnd();
        const PlatformCreationData drawn = co_await CreateRandomPlatform(position);
        ExtendTrack(drawn);
        InstantiateExtraPlatforms(drawn.platformAddressable, position);
    }
}

auto LevelParkourGenerator::CreateRandomPlatform(Vec3 position) -> Task<PlatformCreationData> {
    while (true) {
        const PlatformAddressable* entry = config->GetRandomPlatformAddressableByCurrentLevel();
        Require(entry, "the level's list of platforms is empty");

        // A template's length and cap are known only once it is loaded.
        const PlatformCreationData drawn{*entry, InstantiatePlatform(*entry, position)};
        const Ref<Platform> platform = co_await drawn.opHandle;
        // A length of 0 would leave currentZOffset where it is, and the loop in CreatePlatforms
        // might never end.
        const bool isLayable = platform && platform->Length() > 0;
        if (isLayable && TryCount(*entry, *platform)) co_return drawn;

        // Comes before Require, which may throw and would otherwise leave the refused instance in
        // place.
        ReleasePlatform(drawn.opHandle);
        Require(isLayable, "\"{}\" is not a platform with a length above 0", entry->Address());
    }
}

void LevelParkourGenerator::ExtendTrack(const PlatformCreationData& drawn) {
    const Ref<Platform> platform = drawn.opHandle.Result();
    platform->InitAsCenter();
    currentZOffset += platform->Length();
    // A platform that starts at y 2 and ends at y 5 raises the next one by 3.
    currentWorldYPos += platform->EndPoint().y - platform->StartPoint().y;
    centerPlatforms.push_back(platform);
}

auto LevelParkourGenerator::InstantiatePlatform(const PlatformAddressable& reference, Vec3 position)
    -> PlatformHandle {
    return allOpHandles.emplace_back(reference.InstantiateAsync(position, Quat(), platformsParent));
}

void LevelParkourGenerator::InstantiateExtraPlatforms(const PlatformAddressable& reference, Vec3 position) {
    for (const float x : extraPlatformsXPositions) {
        // The copies are not awaited, so the centre line goes on without them.
        InstantiatePlatform(reference, {x, position.y, position.z}).WhenDone(*this, [](const auto& copy) {
            Require(copy.Succeeded(), "a lane's platform could not be laid: {}", copy.Failure());
            copy.Result()->InitAsOther();
        });
    }
}

void LevelParkourGenerator::HandleRandomSeed() const {
    if (useLevelNumberSeed) Random::Shared().Seed(levelSystem->CurrentLevelNumber());
}

void LevelParkourGenerator::CreateParentObjects() {
    if (platformsParent) return;
    platformsParent = SceneObject::Create("Platforms");
    platformsParent->SetParent(Object(), Keep::WorldPose);
}

Vec3 LevelParkourGenerator::TrackEnd() const {
    const Vec3 start = Object().Position();
    return {start.x, currentWorldYPos, start.z + currentZOffset};
}

bool LevelParkourGenerator::TryCount(const PlatformAddressable& entry, const Platform& platform) {
    // Once each entry has used up its cap, caps no longer apply, or CreateRandomPlatform would
    // draw and refuse without end. With three entries capped at 1, the fourth platform is laid
    // whatever its count.
    if (config->IsTestTrackForced() || !HasAvailablePlatforms()) return true;
    // The key is the address of the config's own entry; the copy held in PlatformCreationData
    // would be counted apart. A refused draw leaves its record too, so an entry with a cap of 0
    // counts as used up once drawn.
    PlatformCountData& counted = generatedPlatformCounts[&entry];
    counted.MaxCount = platform.maxCount;
    if (counted.Count >= counted.MaxCount) return false;
    ++counted.Count;
    return true;
}

bool LevelParkourGenerator::HasAvailablePlatforms() const {
    return GetConsumedPlatformCount() < config->GetPlatformsByCurrentLevel().size();
}

std::size_t LevelParkourGenerator::GetConsumedPlatformCount() const {
    return std::ranges::count_if(generatedPlatformCounts, [](const auto& entry) {
        return entry.second.Count >= entry.second.MaxCount;
    });
}

void LevelParkourGenerator::ReleasePlatform(const PlatformHandle& handle) {
    std::erase(allOpHandles, handle);
    AddressableExtensions::ReleaseInstance(handle);
}

void LevelParkourGenerator::ReleaseAllPlatforms() {
    // The list is emptied before the first release, so a later call cannot release the same
    // instance again.
    for (const PlatformHandle& handle : std::exchange(allOpHandles, {})) {
        AddressableExtensions::ReleaseInstance(handle);
    }
}

}  // namespace Brendix::ParkourGeneration
