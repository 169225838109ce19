#pragma once

#include <filesystem>
#include <string_view>

/// Gives `path` new contents, making its folder if need be. Whatever fails, the power included, the file
/// holds either all of the old contents or all of the new. Throws on failure.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);
