#include "options.h"

#include <charconv>

#include "engine/core/error.h"

namespace {

template <class Number>
Number Positive(std::string_view option, std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    Require(isWhole && number > 0 && std::isfinite(number), "{} needs a positive number, not \"{}\"", option,
            text);
    return number;
}

IVec2 ScreenSize(std::string_view text) {
    const std::size_t by = text.find('x');
    Require(by != std::string_view::npos, "--screen needs a width and a height, such as 1366x768");
    return {Positive<int>("--screen", text.substr(0, by)), Positive<int>("--screen", text.substr(by + 1))};
}

void Set(Options& options, std::string_view option, const std::string& value) {
    if (option == "--manager") {
        options.manager = value;
    } else if (option == "--screen") {
        options.screen = ScreenSize(value);
    } else if (option == "--seconds") {
        options.seconds = Positive<double>(option, value);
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
    options.game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vortano";
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        Require(i + 1 < arguments.size(), "{} needs a value", arguments[i]);
        Set(options, arguments[i], arguments[i + 1]);
    }
    return options;
}
