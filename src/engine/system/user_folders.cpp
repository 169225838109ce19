/*
 * Builds each folder from its environment variable, or else from the home folder.
 */
#include "engine/system/user_folders.h"

#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace UserFolders {
namespace {

namespace fs = std::filesystem;

/// A relative path counts as unset: it would move with the working directory.
std::optional<fs::path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value is a relative path too, so it also counts as unset.
    if (!value || fs::path(value).is_relative()) return std::nullopt;
    return value;
}

fs::path Home() {
    if (const auto home = FromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path GameFolder(const char* variable, const char* defaultInHome) {
    const auto base = FromEnvironment(variable);
    // With HOME=/home/ann and XDG_DATA_HOME unset this gives /home/ann/.local/share/vortano; with
    // XDG_DATA_HOME=/data it gives /data/vortano.
    return (base ? *base : Home() / defaultInHome) / "vortano";
}

}  // namespace

fs::path Data() {
    return GameFolder("XDG_DATA_HOME", ".local/share");
}

fs::path Config() {
    return GameFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace UserFolders
