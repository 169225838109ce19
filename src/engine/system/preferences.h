#pragma once

#include <filesystem>
#include <string>

/// What the game remembers from one launch to the next: integers and strings by key.
///
/// Changes reach the file by themselves: within a second, on losing focus and at quit. A key that holds the
/// other type reads as absent.
namespace Preferences {

int GetInt(const std::string& key, int absent = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& absent = "");
void SetString(const std::string& key, const std::string& value);

bool Has(const std::string& key);

/// Writes the changes now, if there are any. A failure is logged once, and the write is tried again later.
void Save();

// For the engine's loop.

/// Loads `file` and saves to it from now on. Until then the values live in memory only.
void Open(const std::filesystem::path& file);
/// Saves the changes that have waited long enough.
void Update();

}  // namespace Preferences
