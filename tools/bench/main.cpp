/*
 * Runs the benchmarks that the first argument picks, and turns logged errors into the exit status.
 * The log sink counts and prints errors, so it is set before a benchmark runs.
 */
#include <cstdlib>
#include <string_view>

#include "benchmarks.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

int errors = 0;

void CountErrors(Log::Level level, const std::string& line) {
    if (level != Log::Level::Error) return;
    ++errors;
    fmt::print(stderr, "{}\n", line);
}

void RunBenchmarks(std::string_view which) {
    if (which == "--endurance") return BenchEndurance();
    if (which == "--redraw") return BenchRedraw();
    if (which == "--balance" || which == "--balance-quick") return BenchBalance(which == "--balance-quick");
    Require(which.empty() || which == "--headless",
            "usage: bench [--headless | --endurance | --balance | --balance-quick | --redraw]");

    // Any argument, --headless included, makes `which` non-empty and so skips the window even
    // where a display exists.
    if (which.empty() && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))) {
        BenchWindow();
    } else {
        fmt::print("The figures of the real window are left out; they need a display, such as xvfb-run's.\n");
    }
    BenchSimulation();
    BenchNetwork();
    BenchLoudness();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Log::SetSink(CountErrors);
    try {
        RunBenchmarks(argumentCount > 1 ? arguments[1] : "");
    } catch (const std::exception& failure) {
        // Goes through CountErrors like other errors, so a thrown failure also makes the exit
        // status a failure.
        Log::Error("bench: {}", failure.what());
    }
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
