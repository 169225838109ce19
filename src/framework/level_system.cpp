/*
 * Chooses a level definition from the saved number and index, then swaps levels through a chain of
 * asynchronous steps. The public loads settle the number and end in LoadLevelInternal, which fixes
 * the index, marks the load as running and starts the chain: unload the previous level, load the
 * main scene, load the new level. The number and index live in the save, while the definitions and
 * the running flag live in this object. The flag stays set until OnLevelLoadingEnded, and requests
 * made meanwhile are dropped.
 */
#include "framework/level_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "framework/core_scene_manager.h"
#include "framework/level_save_manager.h"

namespace BrendixCore {
namespace {

/// One more, except at the largest int.
int Next(int value) {
    return value < std::numeric_limits<int>::max() ? value + 1 : value;
}

bool Contains(const std::vector<Ref<LevelData>>& levels, Ref<LevelData> level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

int LevelSystem::CurrentLevelNumber() const {
    return std::max(LevelSaveManager::GetLevelNumber(), 1);
}

void LevelSystem::SetCurrentLevelNumber(int levelNumber) {
    LevelSaveManager::SaveLevelNumber(levelNumber);
}

int LevelSystem::CurrentLevelIndex() const {
    return LevelSaveManager::GetLevelIndex();
}

void LevelSystem::SetCurrentLevelIndex(int index) {
    LevelSaveManager::SaveLevelIndex(index);
}

int LevelSystem::HighestLevelNumber() const {
    return std::max(LevelSaveManager::GetHighestLevelNumber(), 1);
}

bool LevelSystem::IsSceneLoaded(const std::string& sceneName) const {
    return Managers::CoreSceneManager::IsSceneLoaded(sceneName);
}

std::vector<Ref<LevelData>> LevelSystem::AvailableLevels() const {
    // With levels A, B, A, C and B excepted, this gives all four entries at first but only A, C
    // when recycling. An index therefore means something only together with the current level
    // number.
    if (!IsRecyclingLevels()) return levels;
    std::vector<Ref<LevelData>> recycled;
    for (const Ref<LevelData>& level : levels) {
        if (!Contains(exceptedLevelsOnRecycle, level) && !Contains(recycled, level))
            recycled.push_back(level);
    }
    return recycled;
}

void LevelSystem::LoadLevel(int levelNumber, bool randomizeOnRecycle) {
    if (isLoading) return;
    // HighestLevelNumber is never below 1, which keeps the bounds of the clamp in order.
    SetCurrentLevelNumber(std::clamp(levelNumber, 1, HighestLevelNumber()));
    if (!IsRecyclingLevels()) {
        LoadLevelInternal(CurrentLevelNumber() - 1);
    } else if (randomizeOnRecycle) {
        LoadRandomLevel();
    } else {
        // With 10 levels, number 13 gives index 2 of the recycled list. LoadLevelInternal wraps an
        // index beyond its end.
        LoadLevelInternal(CurrentLevelNumber() - TotalLevelCount() - 1);
    }
}

void LevelSystem::LoadNextLevel(bool randomizeOnRecycle) {
    if (isLoading) return;
    // Saving the new number also raises the highest one, so the clamp in LoadLevel lets it
    // through.
    SetCurrentLevelNumber(Next(CurrentLevelNumber()));
    LoadLevel(CurrentLevelNumber(), randomizeOnRecycle);
}

void LevelSystem::LoadPreviousLevel(bool randomizeOnRecycle) {
    // At level 1 this asks for 0, which LoadLevel clamps to 1, so the first level loads again.
    LoadLevel(CurrentLevelNumber() - 1, randomizeOnRecycle);
}

void LevelSystem::LoadLastSavedLevel() {
    if (isLoading) return;
    // The index that was saved beside an impossible number means nothing.
    if (LevelSaveManager::GetHighestLevelNumber() < 1) return LoadHighestLevel();

    const int index = CurrentLevelIndex();
    SetCurrentLevelNumber(HighestLevelNumber());
    // The saved index is used instead of one worked out from the number, so a randomly picked
    // level comes back. A negative index is only logged here, and the next line loads by number
    // instead.
    LoadLevelInternal(index);
    if (index < 0) LoadHighestLevel();
}

void LevelSystem::LoadHighestLevel() {
    LoadLevel(HighestLevelNumber(), false);
}

void LevelSystem::RestartLevel() {
    LoadLevelInternal(CurrentLevelIndex());
}

void LevelSystem::SaveNextLevel() {
    // The index may run past the end of the list; it is wrapped when the level is loaded.
    LevelSaveManager::SaveLevel(Next(HighestLevelNumber()), Next(CurrentLevelIndex()));
}

void LevelSystem::SaveLevel(int levelNumber, int levelIndex) {
    LevelSaveManager::SaveLevel(levelNumber, levelIndex);
}

void LevelSystem::ClearRuntimeData() {
    // With no current definition, the next load has nothing to unload and begins with the main
    // scene.
    currentLevelData = nullptr;
    previousLevelData = nullptr;
    isLoading = false;
    wonLevelNumber.reset();
}

void LevelSystem::NoteWin() {
    // During a load the number is already that of the level to come.
    if (!isLoading) wonLevelNumber = CurrentLevelNumber();
}

void LevelSystem::SaveNextLevelIfWon() {
    // The exchange clears the note, so one win is saved at most once. A win noted at level 5 does
    // not count when the current number is 6, and an empty note equals no number.
    if (std::exchange(wonLevelNumber, std::nullopt) == CurrentLevelNumber()) SaveNextLevel();
}

void LevelSystem::LoadRandomLevel() {
    const std::vector<Ref<LevelData>> available = AvailableLevels();
    int index = Random::Shared().Int(0, static_cast<int>(available.size()));
    // Avoids playing the same level twice running by moving to a neighbour: 0 becomes 1, and 4
    // becomes 3. With a single level, index 1 wraps back to 0 and it repeats.
    if (!available.empty() && available[index] == currentLevelData) index += index == 0 ? 1 : -1;
    LoadLevelInternal(index);
}

void LevelSystem::LoadLevelInternal(int index) {
    // RestartLevel has no check of its own and relies on this one.
    if (isLoading) return;
    if (index < 0) return Log::Error("Level index must be valid!");
    const std::vector<Ref<LevelData>> available = AvailableLevels();
    if (available.empty()) return Log::Error("At least one level is needed to load!");

    // Index 12 among 5 levels becomes 2. Negative ones were refused above because the remainder
    // would stay negative.
    SetCurrentLevelIndex(index % static_cast<int>(available.size()));
    previousLevelData = std::exchange(currentLevelData, available[CurrentLevelIndex()]);
    // Set after the checks, so a refused request does not block later ones, and before the event,
    // so a listener cannot start a second load.
    isLoading = true;
    onLevelLoadingStarted.Raise();
    HandleLevelLoading();
}

void LevelSystem::HandleLevelLoading() {
    SaveCurrentLevel();
    UnloadPreviousLevelAsync();
}

void LevelSystem::SaveCurrentLevel() {
    LevelSaveManager::SaveLevel(CurrentLevelNumber(), CurrentLevelIndex());
}

void LevelSystem::UnloadPreviousLevelAsync() {
    // The callback holds its own reference, since the member may change before the unload is done.
    const Ref<LevelData> previous = previousLevelData;
    if (!previous) return LoadMainSceneAsync();

    previous->Unloaded();
    if (previous->HasScene() && IsSceneLoaded(previous->LevelScene())) {
        sceneLoader->UnloadSceneAsync(previous->LevelScene(), [this, previous] {
            // The next step starts before the unload is announced, the reverse of the other
            // branch.
            LoadMainSceneAsync();
            AnnounceUnloaded(*previous);
        });
    } else {
        AnnounceUnloaded(*previous);
        LoadMainSceneAsync();
    }
}

void LevelSystem::LoadMainSceneAsync() {
    if (IsMainSceneLoaded() && !reloadMainSceneOnLoading) return LoadCurrentLevelAsync();
    sceneLoader->LoadSceneAsync(mainScene, LoadMode::Single, [this] { LoadCurrentLevelAsync(); });
}

void LevelSystem::LoadCurrentLevelAsync() {
    const Ref<LevelData> level = currentLevelData;
    level->Loaded();
    if (!level->HasScene()) {
        AnnounceLoaded(*level);
        return OnLevelLoadingEnded();
    }

    // The completion is empty because the chain does not wait for this unload.
    if (IsSceneLoaded(level->LevelScene())) sceneLoader->UnloadSceneAsync(level->LevelScene(), {});
    sceneLoader->LoadSceneAsync(level->LevelScene(), LoadMode::Additive, [this, level] {
        AnnounceLoaded(*level);
        const Utils::SceneField& lighting = overrideMainSceneLighting ? level->LevelScene() : mainScene;
        // If the loader does not know the scene, the active scene is left alone.
        if (const Ref<Scene> scene = sceneLoader->GetScene(lighting)) Scenes::SetActive(*scene);
        OnLevelLoadingEnded();
    });
}

void LevelSystem::OnLevelLoadingEnded() {
    // Cleared before the event, so that a listener can start the next load from it.
    isLoading = false;
    onLevelLoadingEnded.Raise();
}

// Called before OnLevelLoadingEnded, so a load asked for by the hook or a listener here is still
// dropped.
void LevelSystem::AnnounceLoaded(LevelData& level) {
    OnLevelLoaded(level);
    onLevelLoaded.Raise(level);
}

void LevelSystem::AnnounceUnloaded(LevelData& level) {
    OnLevelUnloaded(level);
    onLevelUnloaded.Raise(level);
}

}  // namespace BrendixCore
