/*
 * Plays a range of levels without a window and prints one JSON line for each to standard output,
 * while warnings and errors go to standard error. PlayLevels builds a new engine per level through
 * PlayLevel, which races the player that the options ask for and may save pictures on the way. The
 * RaceRunner drives everything: its callback steps the engine and then lets the Photographer look
 * at the finished frame. The exit code is failure if an error was logged, and 2 if an exception
 * ended the run.
 */
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "autoplay/race_runner.h"
#include "autoplay/redraw_player.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "options.h"

namespace {

constexpr double kSecondsBetweenShots = 2;
/// Long enough for either result panel to have opened and settled.
constexpr float kPanelSeconds = 3.3f;

/// Saves the pictures of one level, if they are asked for.
class Photographer {
public:
    Photographer(std::optional<std::filesystem::path> folder, int level)
        : folder(std::move(folder)), level(level) {}

    /// The first picture waits for the transition to clear.
    void Start() { nextShotTime = Time::RealNow() + 0.7; }
    void Stop() { nextShotTime.reset(); }

    // Does nothing before Start and after Stop, when no next time is set.
    void AfterFrame() {
        if (!nextShotTime || Time::RealNow() < *nextShotTime) return;
        // Named by the planned time, not the real one: 000s, 002s, 004s. The next time is likewise
        // counted from the planned one, so a late frame does not shift the later pictures.
        Shoot(fmt::format("{:03}s", std::lround(shotCount++ * kSecondsBetweenShots)));
        *nextShotTime += kSecondsBetweenShots;
    }

    void Shoot(const std::string& name) const {
        if (!folder) return;
        std::filesystem::create_directories(*folder);
        Graphics::CaptureScreen()->SavePng(*folder / fmt::format("level-{:03}-{}.png", level, name));
    }

private:
    std::optional<std::filesystem::path> folder;
    int level;
    std::optional<double> nextShotTime;
    int shotCount = 0;
};

// The order of the tests matters: a redraw or reactive player also uses strokes, so those switches
// are looked at before the strokes alone decide.
std::unique_ptr<Player> MakePlayer(const Options& options) {
    if (options.redraw) return std::make_unique<RedrawPlayer>(options.strokes.at(0), options.strokes.at(1));
    if (options.reactive) {
        return std::make_unique<ReactivePlayer>(options.strokes.empty() ? StrokeOf(Shape::Arc)
                                                                        : options.strokes.front());
    }
    if (options.strokes.empty()) return std::make_unique<ScriptedPlayer>();
    return std::make_unique<StrokePlayer>(options.strokes, options.every);
}

using Json = nlohmann::ordered_json;

Json Hundredths(double seconds) {
    return std::round(seconds * 100) / 100;
}

// A time that never came becomes a JSON null, so the field is still there.
Json Hundredths(const std::optional<double>& seconds) {
    return seconds ? Hundredths(*seconds) : Json();
}

/// The fields that only a race with a redraw has.
Json Redraw(const RedrawPlayer::Record& seen) {
    Json obstacle;
    if (seen.obstacle) {
        obstacle = {{"platform", seen.obstacle->platform},
                    {"piece", seen.obstacle->piece},
                    {"near_face", Hundredths(seen.obstacle->nearFace)},
                    {"bottom", Hundredths(seen.obstacle->bottom)},
                    {"top", Hundredths(seen.obstacle->top)}};
    }
    // Read from the running game, so this has to be called before the level's engine is gone.
    const Vec3 end = Assets().playerPosition.Value();
    return {{"stuck_at", Hundredths(seen.stuckAt)},
            {"redrawn_at", Hundredths(seen.redrawnAt)},
            {"cleared_at", Hundredths(seen.clearedAt)},
            {"obstacle", obstacle},
            {"end", {{"y", Hundredths(end.y)}, {"z", Hundredths(end.z)}}},
            {"highest_rise", seen.highestRise ? Hundredths(*seen.highestRise) : Json()}};
}

/// One level's line, as it is printed.
struct LevelLine {
    RaceReport report;
    Json redraw;  ///< Null unless the player redraws.
};

// Each level is a launch of its own, so that it goes the same way whichever levels were played before it.
LevelLine PlayLevel(const Options& options, int level) {
    Engine engine({.display = options.shots ? DisplayMode::Offscreen : DisplayMode::Headless});
    StartGame();
    StartAtLevel(level, options.track);

    Photographer photographer(options.shots, level);
    RaceRunner runner([&] {
        // The frame rate sets the length of the step: 50 frames a second gives steps of 0.02 s.
        engine.Step(1 / options.fps);
        photographer.AfterFrame();
    });
    runner.WaitForTrack();

    photographer.Start();
    const std::unique_ptr<Player> player = MakePlayer(options);
    LevelLine line{.report = runner.Race(*player, options.seconds)};
    // The cast holds because MakePlayer tests the same switch first; another type here would
    // throw.
    if (options.redraw) line.redraw = Redraw(dynamic_cast<const RedrawPlayer&>(*player).Seen());
    // Comes before the wait for the panel, whose frames would otherwise add timed pictures.
    photographer.Stop();

    // Without a result no panel opens, so there is nothing to wait for.
    if (options.shots && line.report.result != RaceResult::None) {
        runner.Wait(kPanelSeconds);
        photographer.Shoot("result");
    }
    return line;
}

void Print(const LevelLine& level, int errors) {
    // Indexed by the value of RaceResult, so the names must keep its order, and a new result needs
    // a name here.
    constexpr const char* kResultNames[] = {"none", "win", "lose", "fall"};
    const RaceReport& report = level.report;
    Json line = {
        {"level", report.level},
        {"result", kResultNames[static_cast<int>(report.result)]},
        {"seconds", Hundredths(report.seconds)},
        {"player_finished_at", Hundredths(report.playerFinishedAt)},
        {"platforms", report.platforms},
        {"coins", report.coins},
        {"errors", errors},
    };
    // Appends the redraw fields to the same flat object. A null cannot be merged, hence the test.
    if (!level.redraw.is_null()) line.update(level.redraw);
    std::puts(line.dump().c_str());
    // Sends each line on as soon as its level is done, even into a pipe, where output would
    // otherwise be held back.
    std::fflush(stdout);
}

/// Returns the number of errors that were logged.
int PlayLevels(const Options& options) {
    // Static, because the sink outlives this call and, capturing nothing, can still reach it.
    static int errors = 0;
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) ++errors;
        if (level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
    });

    // Wider than int, so that a last level at the top of int's range still ends the loop instead
    // of overflowing.
    for (std::int64_t level = options.firstLevel; level <= options.lastLevel; ++level) {
        const int errorsBefore = errors;
        const LevelLine line = PlayLevel(options, static_cast<int>(level));
        // Only this level's share: 3 errors before and 5 after print as 2. The level's engine is
        // already destroyed here, so errors from its shutdown count too.
        Print(line, errors - errorsBefore);
    }
    return errors;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        const Options options = Options::Parse({arguments + 1, arguments + argumentCount});
        return PlayLevels(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "race-sim: {}\n{}\n", failure.what(), kUsage);
        return 2;
    }
}
