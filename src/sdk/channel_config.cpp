/*
 * Reads the channel's JSON file strictly. Each value is wrapped in a `Field`, which checks the
 * type as the value is fetched and carries the dotted path for the error text. A wrong type or an
 * unknown name throws, and `Read` turns that into one logged error and a config made wholly of
 * defaults. A field that is left out keeps the default of its struct member.
 */
#include "sdk/channel_config.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

using Json = nlohmann::json;

/// A value of the file, with the path by which an error names it.
struct Field {
    // Refers into the parsed document, which must therefore outlive every Field made from it.
    const Json& value;
    std::string path;

    void Expect(bool holds, std::string_view what) const { Require(holds, "\"{}\" must be {}", path, what); }
    [[noreturn]] void FailAsUnknown() const { Fail("\"{}\" is not a known field", path); }

    std::string Text() const {
        Expect(value.is_string(), "a string");
        return value.get<std::string>();
    }

    bool Flag() const {
        Expect(value.is_boolean(), "true or false");
        return value.get<bool>();
    }

    int Level() const {
        // The parser stores neither -1 nor 2.0 as unsigned, so both are refused. The upper limit
        // keeps the conversion to int from overflowing.
        Expect(value.is_number_unsigned() && value <= std::numeric_limits<int>::max(), "a level number");
        return value.get<int>();
    }

    std::map<std::string, Field> Members() const {
        Expect(value.is_object(), "an object");
        std::map<std::string, Field> members;
        for (const auto& member : value.items()) {
            const std::string& name = member.key();
            // The root's path is empty, so its members go by their bare names: "positions", then
            // "positions.banner", then "positions.banner.ready".
            members.emplace(name, Field{member.value(), path.empty() ? name : path + "." + name});
        }
        return members;
    }
};

AdPosition ParsePosition(const Field& object) {
    AdPosition position;
    for (const auto& [name, field] : object.Members()) {
        if (name == "ready") {
            position.ready = field.Flag();
        } else if (name == "fromLevel") {
            position.fromLevel = field.Level();
        } else if (name == "succeeds") {
            position.succeeds = field.Flag();
        } else {
            field.FailAsUnknown();
        }
    }
    return position;
}

ChannelConfig ParseConfig(const Json& document) {
    // Checked ahead of Members, whose message would name the root by its empty path.
    Require(document.is_object(), "it must hold one JSON object");
    ChannelConfig config;
    for (const auto& [name, field] : Field{document, ""}.Members()) {
        if (name == "channelId") {
            config.channelId = field.Text();
        } else if (name == "projectId") {
            config.projectId = field.Text();
        } else if (name == "values") {
            for (const auto& [key, value] : field.Members()) config.values[key] = value.Text();
        } else if (name == "hasExitDialog") {
            config.hasExitDialog = field.Flag();
        } else if (name == "cohort") {
            // A null cohort counts the same as one left out.
            if (!field.value.is_null()) config.cohort = field.Text();
        } else if (name == "positions") {
            for (const auto& [key, value] : field.Members()) config.positions[key] = ParsePosition(value);
        } else {
            field.FailAsUnknown();
        }
    }
    return config;
}

}  // namespace

ChannelConfig ChannelConfig::Read(const std::filesystem::path& file) {
    std::error_code unreachable;
    // With an error code this overload does not throw; a path that cannot be examined counts as a
    // missing file and is not logged.
    if (!std::filesystem::exists(file, unreachable)) return {};
    try {
        std::ifstream stream(file);
        Require(stream, "it cannot be read");
        return ParseConfig(Json::parse(stream));
    } catch (const std::exception& failure) {
        Log::Error("{} is ignored: {}", file.string(), failure.what());
        return {};
    }
}

bool ChannelConfig::IsReady(const std::string& position) const {
    const auto found = positions.find(position);
    // An unlisted position is not ready, whereas one listed as an empty object is, by the defaults
    // of AdPosition.
    return found != positions.end() && found->second.ready;
}

bool ChannelConfig::Shows(const std::string& position) const {
    return IsReady(position) && positions.at(position).succeeds;
}
