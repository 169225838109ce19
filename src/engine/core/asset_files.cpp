#include "engine/core/asset_files.h"

#include <fstream>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace AssetFiles {
namespace {

PerRun<std::filesystem::path> assetsFolder{ASSETS_FOLDER};

}  // namespace

std::string Read(const std::filesystem::path& path) {
    const std::filesystem::path fullPath = assetsFolder.Value() / path;
    std::ifstream file(fullPath, std::ios::binary);
    Require(file, "cannot read {}", fullPath.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void SetFolder(const std::filesystem::path& folder) {
    assetsFolder = folder;
}

}  // namespace AssetFiles
