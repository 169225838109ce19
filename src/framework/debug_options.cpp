/*
 * Stores the clock switch as a preference and guards the reload button, while the level shown
 * comes from the player's save.
 */
#include "framework/debug_options.h"

#include "engine/system/preferences.h"
#include "framework/level_save_manager.h"

namespace {

constexpr const char* kUseLocalTimeKey = "UseLocalTime";

}  // namespace

bool DebugOptions::UseLocalTime() {
    return Preferences::GetInt(kUseLocalTimeKey, 0) == 1;
}

void DebugOptions::SetUseLocalTime(bool value) {
    Preferences::SetInt(kUseLocalTimeKey, value ? 1 : 0);
}

int DebugOptions::Level() const {
    return BrendixCore::LevelSaveManager::GetLevelNumber();
}

void DebugOptions::SetLevel() const {
    // Level_ starts at 0, so switching the test level on without choosing a track raises nothing.
    if (UseTestLevel_ && Level_ >= 1 && Level_ <= kTestTrackCount) OnReloadRequested.Raise();
}
