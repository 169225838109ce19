#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

/// A local failure: the loop logs it with the name of the object at fault and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

template <class Condition, class... Args>
void Require(const Condition& condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) [[unlikely]]
        Fail(format, std::forward<Args>(args)...);
}
