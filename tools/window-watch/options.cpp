/*
 * Reads the arguments as pairs of an option and its value, starting from the defaults, so that a
 * later pair overrides an earlier one and a bad pair throws.
 */
#include "options.h"

#include "command_line/positive_number.h"
#include "engine/core/error.h"

namespace {

IVec2 ScreenSize(std::string_view text) {
    const std::size_t by = text.find('x');
    Require(by != std::string_view::npos, "--screen needs a width and a height, such as 1366x768");
    // 1366x768 splits at index 4, into 1366 and 768.
    return {PositiveNumber<int>("--screen", text.substr(0, by)),
            PositiveNumber<int>("--screen", text.substr(by + 1))};
}

void Set(Options& options, std::string_view option, const std::string& value) {
    if (option == "--manager") {
        options.manager = value;
    } else if (option == "--screen") {
        options.screen = ScreenSize(value);
    } else if (option == "--seconds") {
        options.seconds = PositiveNumber<double>(option, value);
    } else if (option == "--pictures") {
        options.pictures = value;
    } else if (option == "--game") {
        options.game = value;
    } else {
        Fail("there is no option {}", option);
    }
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    // Found from the running binary and not from the working directory, so that the default holds
    // wherever the watch is started; --game replaces it.
    options.game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vortano";
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        Require(i + 1 < arguments.size(), "{} needs a value", arguments[i]);
        Set(options, arguments[i], arguments[i + 1]);
    }
    return options;
}
