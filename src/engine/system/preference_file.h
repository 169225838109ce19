#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue>;

/// The preferences on disk: one flat JSON object, with a spare copy beside it in case it gets damaged.
class PreferenceFile {
public:
    struct Loaded {
        PreferenceValues values;
        bool recovered = false;  ///< The values come from the spare copy.
    };

    explicit PreferenceFile(const std::filesystem::path& file);

    /// A file that cannot be read is reported and set aside, and the spare copy takes its place.
    Loaded Load();
    /// Throws if it fails; each file then holds either its old values or the new ones.
    void Write(const PreferenceValues& values);

private:
    void SetAside();

    std::filesystem::path path;
    std::filesystem::path sparePath;
    bool damaged = false;  ///< An unreadable file is still in place, and must not be written over.
};
