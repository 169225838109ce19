#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "autoplay/race_runner.h"
#include "benchmarks.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "engine/app/engine.h"
#include "engine/app/frame_clock.h"
#include "engine/core/stopwatch.h"
#include "figures.h"

namespace {

/// Long enough to get over the first platform and into the second.
constexpr double kSampleSeconds = 4;

/// From the kernel's own record, so that loading the libraries counts too.
double SecondsSinceLaunch() {
    constexpr int kStartTimeField = 22;
    std::ifstream status("/proc/self/stat");
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) status >> field;

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - std::stod(field) / sysconf(_SC_CLK_TCK);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Races on a test track and returns how many milliseconds each call of `step` took.
std::vector<double> TimeFrames(int track, double seconds, const std::function<void()>& step) {
    std::vector<double> frames;
    RaceRunner runner([&] {
        const Stopwatch watch;
        step();
        frames.push_back(watch.Milliseconds());
    });
    StartAtLevel(1, track);
    Assets().levelSystem.RestartLevel();
    runner.WaitForTrack();
    runner.Wait(1);  // For the transition.

    frames.clear();
    ScriptedPlayer player;
    runner.Race(player, seconds);
    return frames;
}

int FindBusiestTrack(Engine& engine) {
    std::pair<double, int> busiest;
    for (int track = 1; track <= std::ssize(PlatformDesigns()); ++track) {
        const auto frames = TimeFrames(track, kSampleSeconds, [&] { engine.Step(kFrameSeconds); });
        busiest = std::max(busiest, {Percentile(frames, 0.75), track});
    }
    const char* name = PlatformDesigns()[busiest.second - 1].name;
    PrintFigure(fmt::format("busiest template, \"{}\": work in a busy frame", name), busiest.first, "ms");
    return busiest.second;
}

void RaceInRealTime(Engine& engine, int track) {
    FrameClock clock;
    double asleep = 0;
    const Stopwatch whole;
    const auto frames = TimeFrames(track, 60, [&] {
        const Stopwatch wait;
        const float seconds = clock.WaitForFrame(60);
        asleep += wait.Milliseconds();
        engine.Step(seconds);
    });

    double total = 0;
    for (const double frame : frames) total += frame;
    PrintFigure("  frames a second", 1000.0 * frames.size() / total, "");
    PrintFigure("  99% of frames within", Percentile(frames, 0.99), "ms");
    PrintFigure("  time spent waiting for the next frame", 100 * asleep / whole.Milliseconds(), "%");
}

}  // namespace

void BenchWindow() {
    EngineSettings settings = EngineSettings::ForPlayer();
    settings.preferencesFile.clear();
    settings.network.allowed = false;
    Engine engine(settings);
    StartGame();
    engine.Step(kFrameSeconds);
    PrintFigure("first frame after launch", SecondsSinceLaunch(), "s");

    RaceRunner([&] { engine.Step(kFrameSeconds); }).WaitForTrack();
    RaceInRealTime(engine, FindBusiestTrack(engine));
    PrintFigure("peak memory", PeakMegabytes(), "MB");
}
