#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client_picture.h"
#include "x_windows.h"

/// Looks at a program's window as a player sees it from the launch on, and sums up how its pictures came:
/// when the window showed, when it showed a first picture, and how long its pictures failed to fill it.
class StartWatch {
public:
    StartWatch(const std::string& displayName, std::string title);

    /// Reads the window, `seconds` after the launch.
    void Look(double seconds);
    /// What was seen until `seconds` after the launch, as the fields of a line of JSON.
    nlohmann::ordered_json Figures(double seconds) const;
    /// The first picture, the one with the most black and the last, as first.png, worst.png and final.png.
    void SavePictures(const std::filesystem::path& folder) const;

private:
    void Note(double seconds, std::optional<ClientPicture> picture);
    void NoteFilling(double seconds, const std::optional<ClientPicture>& picture);

    Connection display;
    std::string title;
    std::optional<Window> window;

    int reads = 0;
    std::optional<double> firstShown;
    std::optional<double> firstPicture;
    std::optional<double> firstFilled;
    /// From the first picture on, a read counts as unfilled until the next one, whether black bands were
    /// left in the picture or the window was not shown at all.
    double unfilledSeconds = 0;
    int unfilledReads = 0;
    std::optional<double> unfilledSince;
    double worstBlackShare = 0;

    std::optional<ClientPicture> first;
    std::optional<ClientPicture> worst;
    std::optional<ClientPicture> last;
    ScreenArea client;
    ScreenArea frame;
};
