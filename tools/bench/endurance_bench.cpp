/*
 * Runs three long trials in turn: saves cut off by SIGKILL, a million frames of the monkey, and
 * repeated level loads with a census before and after. The kill trial forks a saver that reports
 * each finished save through a pipe, then opens the same file in the parent and compares the two
 * numbers.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "autoplay/endurance.h"
#include "benchmarks.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/system/preferences.h"
#include "figures.h"
#include "race_pool.h"

namespace {

constexpr const char* kCounter = "Counter";

void PrintCensus(const char* when, const Census& census, double heapMegabytes) {
    fmt::print("  {}: {} objects, {} bodies, {} tweens, {} handles, {} GL objects, {:.1f} MB of heap\n", when,
               census.objects, census.bodies, census.tweens, census.loadHandles, census.glObjects,
               heapMegabytes);
}

void BenchMonkey() {
    Engine engine;
    const MonkeyTally tally = LetMonkeyPlay(engine, 1, 1'000'000);
    fmt::print("a million frames of the monkey: {} levels loaded, {} drawings, {} wins, {} losses\n",
               tally.levelsLoaded, tally.drawings, tally.wins, tally.losses);
}

void BenchWear() {
    Engine engine({.display = DisplayMode::Offscreen});
    const Wear wear = LoadAndDraw(engine, 500, 4);
    fmt::print("500 level loads and 2,000 drawings:\n");
    PrintCensus("before", wear.before, wear.heapMegabytesBefore);
    PrintCensus(" after", wear.after, wear.heapMegabytesAfter);
}

/// Saves ever higher numbers, and reports each on `pipe` once its save has returned.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int pipe) {
    const Engine engine({.preferencesFile = file});
    // Goes on from the number in the file, so that the numbers keep rising from one round to the
    // next.
    for (int number = Preferences::GetInt(kCounter) + 1;; ++number) {
        Preferences::SetInt(kCounter, number);
        Preferences::Save();
        if (write(pipe, &number, sizeof number) < 0) std::_Exit(EXIT_FAILURE);
    }
}

/// Returns the last number whose save had returned.
int KillWhileSaving(const std::filesystem::path& file, std::chrono::microseconds after) {
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "cannot make a pipe");
    const pid_t saver = fork();
    Require(saver >= 0, "cannot start a process");
    if (saver == 0) SaveUntilKilled(file, ends[1]);
    // The saver must hold the only write end, or the last read would wait forever instead of
    // returning 0.
    close(ends[1]);

    int completed = 0;
    const auto readNext = [&] { return read(ends[0], &completed, sizeof completed) > 0; };
    // Blocks until the first save has returned, so the delay runs while saving is under way.
    readNext();
    std::this_thread::sleep_for(after);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    // Empties what the saver wrote before it died; completed ends at the last number.
    while (readNext()) {
    }
    close(ends[0]);
    return completed;
}

void BenchKills() {
    constexpr int kKills = 200;
    const auto folder = PrivateFolder("vortano-bench");
    const auto file = folder / "preferences.json";

    Random random(1);
    int behind = 0;
    for (int i = 0; i < kKills; ++i) {
        const int completed = KillWhileSaving(file, std::chrono::microseconds(random.Int(0, 10000)));
        const Engine engine({.preferencesFile = file});  // A file that it cannot read is logged as an error.
        // The kill may fall between a save and its report, so a higher number is fine: after a
        // report of 57, 57 and 58 pass and 56 counts as behind.
        if (Preferences::GetInt(kCounter) < completed) ++behind;
    }
    // Comes before Require, so the folder goes even when the trial fails.
    std::filesystem::remove_all(folder);
    fmt::print("{} kills while saving: {} left the save behind its last completed write\n", kKills, behind);
    Require(behind == 0, "progress was lost");
}

}  // namespace

void BenchEndurance() {
    BenchKills();
    BenchMonkey();
    BenchWear();
}
