#include <cstdlib>
#include <fstream>
#include <optional>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "autoplay/race_runner.h"
#include "benchmarks.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "engine/app/engine.h"
#include "engine/app/frame_clock.h"
#include "engine/core/error.h"
#include "engine/core/screen.h"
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

/// What the process holds, in MB (MiB, as the kernel counts its peak), as the kernel and the allocator
/// see it.
struct MemoryUse {
    double resident = 0;
    double heapInUse = 0;  ///< Handed out by malloc, to the game and to the libraries alike.
    double heapFree = 0;   ///< Given back to malloc, which keeps it for later.

    static MemoryUse Now() {
        constexpr double kMegabyte = 1024.0 * 1024.0;
        std::ifstream statm("/proc/self/statm");
        double size = 0;
        double residentPages = 0;
        statm >> size >> residentPages;
        const struct mallinfo2 heap = mallinfo2();
        return {residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte,
                static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte,
                static_cast<double>(heap.fordblks) / kMegabyte};
    }
};

/// The frame at which the process held the most.
class PeakWatch {
public:
    void Look() {
        const MemoryUse now = MemoryUse::Now();
        if (now.resident > peak.resident) peak = now;
    }
    const MemoryUse& Peak() const { return peak; }

private:
    MemoryUse peak;
};

PeakWatch peakWatch;

/// How long the frames of a race took: the work of each, and the time from the end of the frame before,
/// which in real time is the time between two pictures on the screen.
struct FrameTimes {
    std::vector<double> work;
    std::vector<double> apart;
};

/// Races on a test track, calling `step` for each frame.
FrameTimes TimeFrames(int track, double seconds, const std::function<void()>& step) {
    FrameTimes times;
    std::optional<Stopwatch> sinceLast;
    RaceRunner runner([&] {
        const Stopwatch watch;
        step();
        times.work.push_back(watch.Milliseconds());
        if (sinceLast) times.apart.push_back(sinceLast->Milliseconds());
        sinceLast.emplace();
        peakWatch.Look();
    });
    StartAtLevel(1, track);
    Assets().levelSystem.RestartLevel();
    runner.WaitForTrack();
    runner.Wait(1);  // For the transition.

    times = {};
    ScriptedPlayer player;
    runner.Race(player, seconds);
    return times;
}

int FindBusiestTrack(Engine& engine) {
    std::pair<double, int> busiest;
    for (int track = 1; track <= std::ssize(PlatformDesigns()); ++track) {
        const auto frames = TimeFrames(track, kSampleSeconds, [&] { engine.Step(kFrameSeconds); }).work;
        busiest = std::max(busiest, {Percentile(frames, 0.75), track});
    }
    const char* name = PlatformDesigns()[busiest.second - 1].name;
    PrintFigure(fmt::format("busiest template, \"{}\": work in a busy frame", name), busiest.first, "ms");
    return busiest.second;
}

void RaceInRealTime(Engine& engine, int track) {
    FrameClock clock;
    const Stopwatch whole;
    const auto frames = TimeFrames(track, 60, [&] { engine.StepInRealTime(clock); }).apart;
    const double asleep = 1000 * clock.SecondsAsleep();

    double total = 0;
    for (const double frame : frames) total += frame;
    PrintFigure("  frames a second", 1000.0 * frames.size() / total, "");
    PrintFigure("  99% of frames within", Percentile(frames, 0.99), "ms");
    PrintFigure("  time spent waiting for the next frame", 100 * asleep / whole.Milliseconds(), "%");
}

/// What opening the sound device adds, measured on its own.
double SoundDeviceMegabytes() {
    const double before = MemoryUse::Now().resident;
    EngineSettings settings;
    settings.sound = SoundMode::Device;
    const Engine engine(settings);
    return MemoryUse::Now().resident - before;
}

/// What the game itself keeps on the heap, without the graphics driver's copies of its meshes and
/// pictures: the peak of the same race, headless.
double OwnHeapMegabytes(int track) {
    Engine engine;
    const double before = MemoryUse::Now().heapInUse;
    StartGame();
    double most = 0;
    TimeFrames(track, kSampleSeconds, [&] {
        engine.Step(kFrameSeconds);
        most = std::max(most, MemoryUse::Now().heapInUse - before);
    });
    return most;
}

/// Where the peak of the real window goes, so that the next change knows where to look. The parts add
/// up to the peak.
void PrintMemorySplit(const MemoryUse& atLaunch, double sound, const MemoryUse& opened, int track) {
    const MemoryUse& peak = peakWatch.Peak();
    const double ownHeap = OwnHeapMegabytes(track);
    const double gameHeap = peak.heapInUse - opened.heapInUse;
    const double keptHeap = peak.heapFree - opened.heapFree;
    PrintFigure("  the program and its libraries, before the window", atLaunch.resident, "MB");
    PrintFigure("  graphics driver's floor: window, context, shaders, fonts",
                opened.resident - atLaunch.resident - sound, "MB");
    PrintFigure("  sound device", sound, "MB");
    PrintFigure("  our own heap, at the peak of the same race headless", ownHeap, "MB");
    PrintFigure("  the driver's copies of our meshes and pictures", gameHeap - ownHeap, "MB");
    PrintFigure("  heap that was freed, and that the allocator keeps", keptHeap, "MB");
    PrintFigure("  the rest: code first run in the game, compiled variants",
                peak.resident - opened.resident - gameHeap - keptHeap, "MB");
}

}  // namespace

void BenchWindow() {
    // A machine without speakers still gets a sound device, and every machine the same one, so that the
    // figures compare. The environment can choose another.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const MemoryUse atLaunch = MemoryUse::Now();
    // First, while what it uses is new to the process. Its time is left out of the launch.
    const Stopwatch measuringSound;
    const double sound = SoundDeviceMegabytes();
    const double soundSeconds = measuringSound.Milliseconds() / 1000;
    MemoryUse opened;
    int busiest = 0;
    {
        EngineSettings settings = EngineSettings::ForPlayer();
        settings.preferencesFile.clear();
        settings.network.allowed = false;
        Engine engine(settings);
        // On a smaller screen the window opens smaller, and every figure would flatter the game.
        Require(Screen::Pixels() == settings.screenSize,
                "the window opened at {} x {}, not {} x {}: give it a screen at least that large, such as "
                "xvfb-run -s '-screen 0 1080x1920x24'",
                Screen::Pixels().x, Screen::Pixels().y, settings.screenSize.x, settings.screenSize.y);
        opened = MemoryUse::Now();
        StartGame();
        engine.Step(kFrameSeconds);
        PrintFigure("first frame after launch", SecondsSinceLaunch() - soundSeconds, "s");

        RaceRunner([&] { engine.Step(kFrameSeconds); }).WaitForTrack();
        busiest = FindBusiestTrack(engine);
        RaceInRealTime(engine, busiest);
    }
    PrintFigure("peak memory of the real window, with a sound device", PeakMegabytes(), "MB");
    PrintMemorySplit(atLaunch, sound, opened, busiest);
}
