#pragma once

#include <filesystem>

/// Where the game keeps a player's files. Neither folder need exist.
namespace UserFolders {

/// `$XDG_DATA_HOME/vortano`, by default in `~/.local/share`.
std::filesystem::path Data();
/// `$XDG_CONFIG_HOME/vortano`, by default in `~/.config`.
std::filesystem::path Config();

}  // namespace UserFolders
