#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

/// What the desktop stand-in does at one ad position.
struct AdPosition {
    bool ready = true;
    int fromLevel = 1;  ///< The first level at which it may open.
    bool succeeds = true;
};

/// The channel that the desktop stand-ins play. By default it has no ads at all.
struct ChannelConfig {
    std::string channelId = "common";
    std::string projectId;
    std::map<std::string, std::string> values;
    bool hasExitDialog = false;
    std::optional<std::string> cohort;
    std::map<std::string, AdPosition> positions;

    /// The defaults if there is no such file. A malformed one gives them too, and one logged error.
    static ChannelConfig Read(const std::filesystem::path& file);

    /// Whether `position` is listed and has an ad to show.
    bool IsReady(const std::string& position) const;
    /// Whether a banner or native ad appears at `position`: it is ready, and does not fail.
    bool Shows(const std::string& position) const;
};
