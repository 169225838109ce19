#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// While it lives, notes each file that this process opens to read at one of `places` or below one, whichever
/// of its libraries opens it. What other processes open is not seen, as it would be by watching the files.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::vector<std::filesystem::path>& places);
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    ~OpenedFiles();

    /// Each opening so far, by the path that it named.
    std::vector<std::string> Opened() const;
};
