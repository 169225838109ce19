#pragma once

#include <filesystem>
#include <string>

/// The files of the `assets` folder, found whatever the working directory.
namespace AssetFiles {

/// The contents of the file at `path` within the folder. Throws if it cannot be read.
std::string Read(const std::filesystem::path& path);

}  // namespace AssetFiles
