/*
 * Turns the command line into Options, or throws with a message that names the problem. Parse
 * walks the arguments, lets Flag pick out the switches and hands every other option to Set with
 * the argument after it. Rules that involve more than one option are checked after the walk, so
 * the options may come in any order.
 */
#include "options.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "command_line/positive_number.h"
#include "engine/core/error.h"
#include "framework/debug_options.h"

namespace {

// Expects an array of strokes, each an array of [x, y] pairs: [[[0, 0], [100, 50]]] is one stroke
// of two points. Text that is not JSON of that form throws from the parser. On return there is at
// least one stroke, and none is empty.
std::vector<Stroke> ReadStrokes(const std::string& path) {
    std::ifstream file(path);
    Require(file, "cannot read {}", path);

    std::vector<Stroke> strokes;
    for (const auto& points :
         nlohmann::json::parse(file).get<std::vector<std::vector<std::array<float, 2>>>>()) {
        Require(!points.empty(), "{} has a stroke without points", path);
        Stroke& stroke = strokes.emplace_back();
        for (const auto& [x, y] : points) stroke.emplace_back(x, y);
    }
    Require(!strokes.empty(), "{} has no strokes", path);
    return strokes;
}

void Set(Options& options, std::string_view option, const std::string& value) {
    if (option == "--levels") {
        // "5-9" gives 5 and 9, and "7" gives 7 for both ends. "-5" and "5-" leave an empty half,
        // which PositiveNumber refuses, as it does the "9-12" left over from "5-9-12".
        const std::size_t dash = value.find('-');
        options.firstLevel = PositiveNumber<int>(option, value.substr(0, dash));
        options.lastLevel = dash == std::string::npos ? options.firstLevel
                                                      : PositiveNumber<int>(option, value.substr(dash + 1));
    } else if (option == "--track") {
        options.track = PositiveNumber<int>(option, value);
    } else if (option == "--fps") {
        options.fps = PositiveNumber<float>(option, value);
    } else if (option == "--seconds") {
        options.seconds = PositiveNumber<float>(option, value);
    } else if (option == "--strokes") {
        options.strokes = ReadStrokes(value);
    } else if (option == "--every") {
        options.every = PositiveNumber<float>(option, value);
    } else if (option == "--shots") {
        options.shots = value;
    } else {
        Fail("there is no option {}", option);
    }
}

/// The switch of that name, or none for an option that takes a value.
bool* Flag(Options& options, std::string_view option) {
    if (option == "--reactive") return &options.reactive;
    if (option == "--redraw") return &options.redraw;
    return nullptr;
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (bool* flag = Flag(options, arguments[i])) {
            *flag = true;
            continue;
        }
        // Checked before the next argument is read, which for the last option would lie past the
        // end.
        Require(i + 1 < arguments.size(), "{} needs a value", arguments[i]);
        Set(options, arguments[i], arguments[i + 1]);
        // Skips the value, so that it is not read as an option in the next round.
        ++i;
    }
    Require(options.firstLevel <= options.lastLevel, "--levels must not run backwards");
    Require(options.track <= DebugOptions::kTestTrackCount, "there are {} tracks",
            DebugOptions::kTestTrackCount);
    Require(!options.every || !options.strokes.empty(), "--every needs --strokes");
    // The reactive player takes a single stroke, so an interval between strokes would have no
    // effect.
    Require(!options.reactive || !options.every, "--reactive draws only its first stroke");
    // The redraw player takes strokes 0 and 1, so both must be there. The other two switches would
    // otherwise be ignored without a word, since the redraw player is chosen first.
    Require(!options.redraw || (options.strokes.size() >= 2 && !options.every && !options.reactive),
            "--redraw needs two strokes, and goes with neither --every nor --reactive");
    return options;
}
