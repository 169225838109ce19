#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

#include <fmt/format.h>

inline constexpr float kFrameSeconds = 1.0f / 60;

/// Prints one measurement on a line of its own.
inline void PrintFigure(std::string_view what, double value, std::string_view unit) {
    fmt::print("{:<58}{:>10.2f} {}\n", what, value, unit);
    std::fflush(stdout);
}

/// The value that `fraction` of the samples do not exceed.
inline double Percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(fraction * (samples.size() - 1)));
}

/// The processor time that all the threads of the process have used.
inline double ProcessorMilliseconds() {
    return 1000.0 * std::clock() / CLOCKS_PER_SEC;
}
