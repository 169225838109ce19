#pragma once

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/error.h"

/// The value given to `option`, which must be a whole text of a number above 0. Throws otherwise.
template <class Number>
Number PositiveNumber(std::string_view option, std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    Require(isWhole && number > 0 && std::isfinite(number), "{} needs a positive number, not \"{}\"", option,
            text);
    return number;
}
