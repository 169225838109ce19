#pragma once

/// The player's progress in the preference store. Numbers count from 1, indices from 0.
namespace BrendixCore::LevelSaveManager {

inline constexpr const char* LevelNumberKey = "LevelNumber";
inline constexpr const char* LevelIndexKey = "LevelIndex";
inline constexpr const char* HighestLevelNumberKey = "HighestLevelNumber";

/// Also raises the highest number to `levelNumber`.
void SaveLevelNumber(int levelNumber);
void SaveLevelIndex(int index);
void SaveHighestLevelNumber(int levelNumber);
void SaveLevel(int levelNumber, int levelIndex);

int GetLevelNumber(int defaultValue = 1);
int GetLevelIndex(int defaultValue = 0);
int GetHighestLevelNumber(int defaultValue = 1);

}  // namespace BrendixCore::LevelSaveManager
