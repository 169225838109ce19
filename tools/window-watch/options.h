#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/core/math.h"

inline constexpr const char* kUsage =
    "usage: window-watch [--manager NAME] [--screen WxH] [--seconds S] [--pictures DIR] [--game PATH]";

/// What the command line asks for.
struct Options {
    std::string manager = "none";
    IVec2 screen{1366, 768};
    double seconds = 3;
    std::optional<std::filesystem::path> pictures;
    std::filesystem::path game;  ///< The game beside the watch, unless another is named.

    /// Throws with what is wrong.
    static Options Parse(std::span<char* const> arguments);
};
