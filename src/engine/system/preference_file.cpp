#include "engine/system/preference_file.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/system/replace_file.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

std::optional<PreferenceValues> Read(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return std::nullopt;
    // Copying through a stream turns an error of the disk into a short text instead of an exception.
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    const Json object = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) return std::nullopt;

    PreferenceValues values;
    for (const auto& item : object.items()) {
        if (item.value().is_string()) values[item.key()] = item.value().get<std::string>();
        if (FitsInt(item.value())) values[item.key()] = item.value().get<int>();
    }
    return values;
}

std::string ToText(const PreferenceValues& values) {
    Json object = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& file)
    : path(fs::absolute(file)), sparePath(path.string() + ".bak") {}

PreferenceFile::Loaded PreferenceFile::Load() {
    std::error_code ignored;
    if (fs::status(path, ignored).type() == fs::file_type::not_found) return {};
    if (auto values = Read(path)) return {.values = std::move(*values)};

    const auto spare = Read(sparePath);
    Log::Error("Cannot read the preferences in {}; using {}", path.string(),
               spare ? "the last good copy" : "the defaults");
    damaged = true;
    try {
        SetAside();
        // Unlike a save, this also works on a full disk, where the next launch would else find no file.
        if (spare) fs::rename(sparePath, path);
    } catch (const fs::filesystem_error& failure) {
        Log::Warning("Cannot repair the preferences yet: {}", failure.what());
    }
    return {.values = spare.value_or(PreferenceValues()), .recovered = spare.has_value()};
}

void PreferenceFile::Write(const PreferenceValues& values) {
    if (damaged && fs::exists(path)) SetAside();
    damaged = false;
    const std::string text = ToText(values);
    ReplaceFile(path, text);
    ReplaceFile(sparePath, text);
}

void PreferenceFile::SetAside() {
    fs::path aside = path.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", path.string(), copy);
    fs::rename(path, aside);
    damaged = false;
    Log::Warning("The unreadable file is kept as {}", aside.string());
}
