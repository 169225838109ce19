#pragma once

#include <string>

#include "engine/system/preferences.h"

/// Player switches in the preferences: on at first, and afterwards exactly when the stored value is 1.
namespace SavedSwitch {

inline bool IsOn(const std::string& key) {
    return Preferences::GetInt(key, 1) == 1;
}

inline void Set(const std::string& key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace SavedSwitch
