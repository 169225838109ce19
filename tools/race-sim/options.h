#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "autoplay/finger.h"

inline constexpr const char* kUsage =
    "usage: race-sim [--levels A-B] [--track N] [--fps F] [--seconds S] [--strokes FILE [--every S]] "
    "[--reactive | --redraw] [--shots DIR]";

/// What the command line asks for.
struct Options {
    int firstLevel = 1;
    int lastLevel = 1;
    std::optional<int> track;
    float fps = 60;
    float seconds = 180;
    std::vector<Stroke> strokes;  ///< None for the scripted player.
    std::optional<float> every;
    /// Draws the first stroke (or a half circle), then the fitting shape only once stuck.
    bool reactive = false;
    /// Draws the first stroke, and the second once stuck, once; stops soon after the vehicle gets past.
    bool redraw = false;
    std::optional<std::filesystem::path> shots;

    /// Throws with what is wrong.
    static Options Parse(std::span<char* const> arguments);
};
