/*
 * Reads and writes the level number, level index and highest number as separate preferences.
 * Values are stored as given, with no range check, so readers must cope with odd ones.
 */
#include "framework/level_save_manager.h"

#include "engine/system/preferences.h"

namespace BrendixCore::LevelSaveManager {

void SaveLevelNumber(int levelNumber) {
    // Replaying level 3 after reaching 7 leaves the highest at 7. Only SaveHighestLevelNumber can
    // lower it.
    if (GetHighestLevelNumber() < levelNumber) SaveHighestLevelNumber(levelNumber);
    Preferences::SetInt(LevelNumberKey, levelNumber);
}

void SaveLevelIndex(int index) {
    Preferences::SetInt(LevelIndexKey, index);
}

void SaveHighestLevelNumber(int levelNumber) {
    Preferences::SetInt(HighestLevelNumberKey, levelNumber);
}

void SaveLevel(int levelNumber, int levelIndex) {
    SaveLevelNumber(levelNumber);
    SaveLevelIndex(levelIndex);
}

int GetLevelNumber(int defaultValue) {
    return Preferences::GetInt(LevelNumberKey, defaultValue);
}

int GetLevelIndex(int defaultValue) {
    return Preferences::GetInt(LevelIndexKey, defaultValue);
}

int GetHighestLevelNumber(int defaultValue) {
    return Preferences::GetInt(HighestLevelNumberKey, defaultValue);
}

}  // namespace BrendixCore::LevelSaveManager
