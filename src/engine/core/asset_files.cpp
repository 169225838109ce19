/*
 * Reads a whole asset into a string, byte for byte.
 */
#include "engine/core/asset_files.h"

#include <fstream>
#include <iterator>

#include "engine/core/error.h"

namespace AssetFiles {

std::string Read(const std::filesystem::path& path) {
    const std::filesystem::path fullPath = ASSETS_FOLDER / path;
    // Binary mode keeps Windows from turning \r\n into \n on the way in.
    std::ifstream file(fullPath, std::ios::binary);
    Require(file, "cannot read {}", fullPath.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace AssetFiles
