#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/base_scene_loader.h"
#include "framework/level_data.h"

namespace BrendixCore {

/// The sequence of levels: which definition a level number stands for, and how one level replaces another.
///
/// A load that is asked for while another runs is dropped, and saves nothing.
class LevelSystem : public Asset {
public:
    bool reloadMainSceneOnLoading = true;
    bool overrideMainSceneLighting = false;  ///< Whether a level's own scene becomes the active one.
    Ref<BaseSceneLoader> sceneLoader;
    Utils::SceneField mainScene;
    std::vector<Ref<LevelData>> levels;                   ///< In play order.
    std::vector<Ref<LevelData>> exceptedLevelsOnRecycle;  ///< Left out once the player is past the last.

    Event<> onLevelLoadingStarted;
    Event<> onLevelLoadingEnded;
    LevelDataEvent onLevelLoaded;
    LevelDataEvent onLevelUnloaded;

    /// Never below 1, whatever the save says.
    int CurrentLevelNumber() const;
    void SetCurrentLevelNumber(int levelNumber);
    /// The place of the current definition among the available ones.
    int CurrentLevelIndex() const;
    void SetCurrentLevelIndex(int index);
    int HighestLevelNumber() const;

    int TotalLevelCount() const { return static_cast<int>(levels.size()); }
    int AvailableLevelCount() const { return static_cast<int>(AvailableLevels().size()); }
    bool IsRecyclingLevels() const { return CurrentLevelNumber() > TotalLevelCount(); }

    Ref<LevelData> CurrentLevelData() const { return currentLevelData; }
    Ref<LevelData> PreviousLevelData() const { return previousLevelData; }
    bool IsLoading() const { return isLoading; }
    bool IsMainSceneLoaded() const { return IsSceneLoaded(mainScene); }
    bool IsSceneLoaded(const std::string& sceneName) const;

    /// Goes no further than the highest level reached.
    virtual void LoadLevel(int levelNumber, bool randomizeOnRecycle);
    virtual void LoadNextLevel(bool randomizeOnRecycle);
    virtual void LoadPreviousLevel(bool randomizeOnRecycle);
    /// The load at launch. It finds a level to play even in a damaged save.
    virtual void LoadLastSavedLevel();
    virtual void LoadHighestLevel();
    virtual void RestartLevel();

    virtual void SaveNextLevel();
    virtual void SaveLevel(int levelNumber, int levelIndex);
    virtual void ClearRuntimeData();

    /// Remembers that the level being played was won, also through a restart of it.
    void NoteWin();
    /// Saves the next level if the current one was won and the player has not moved on from it.
    void SaveNextLevelIfWon();

protected:
    virtual void OnLevelLoaded(LevelData& /*level*/) {}
    virtual void OnLevelUnloaded(LevelData& /*level*/) {}

    std::vector<Ref<LevelData>> AvailableLevels() const;

private:
    void LoadRandomLevel();
    void LoadLevelInternal(int index);

    // The steps of a load, in order. Each starts the next, at once or when the loader is done.
    void HandleLevelLoading();
    void SaveCurrentLevel();
    void UnloadPreviousLevelAsync();
    void LoadMainSceneAsync();
    void LoadCurrentLevelAsync();
    void OnLevelLoadingEnded();

    void AnnounceLoaded(LevelData& level);
    void AnnounceUnloaded(LevelData& level);

    bool isLoading = false;
    Ref<LevelData> currentLevelData;
    Ref<LevelData> previousLevelData;
    std::optional<int> wonLevelNumber;
};

}  // namespace BrendixCore
