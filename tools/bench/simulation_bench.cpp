/*
 * Times the headless game at three jobs: whole races, the frame that turns a stroke into rails,
 * and the change to the next level. Each bench builds its own HeadlessGame, collects one sample
 * per round and prints a median and the worst case. Setup and the waits between rounds stay
 * outside the timed spans.
 */
#include "autoplay/race_runner.h"
#include "benchmarks.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "engine/app/engine.h"
#include "engine/core/stopwatch.h"
#include "figures.h"

namespace {

/// The shipped game, headless, with a level ready.
struct HeadlessGame {
    explicit HeadlessGame(int level) {
        StartGame();
        StartAtLevel(level);
        runner.WaitForTrack();
    }

    Engine engine;
    // Declared after the engine that its lambda steps, so the engine is built first and destroyed
    // last.
    RaceRunner runner{[this] { engine.Step(kFrameSeconds); }};
};

void BenchRaces() {
    std::vector<double> speeds;
    std::vector<int> levels;
    for (int level = 5; level <= 200; level += 5) {
        HeadlessGame game(level);
        ScriptedPlayer player;
        const double before = ProcessorMilliseconds();
        const double seconds = game.runner.Race(player).seconds;
        // Game seconds over processor seconds: a race of 30 game seconds that costs 500 ms gives
        // 60.
        speeds.push_back(1000 * seconds / (ProcessorMilliseconds() - before));
        levels.push_back(level);
    }
    // The position of the slowest speed also finds its level, so both lists must grow together.
    const auto slowest = std::ranges::min_element(speeds);
    PrintFigure("headless race, median of 40", Percentile(speeds, 0.5), "x real time");
    PrintFigure(fmt::format("headless race, slowest, at level {}", levels[slowest - speeds.begin()]),
                *slowest, "x real time");
}

// The whole frame counts: every point of the stroke, the rails, their colliders, and a step of the physics.
void BenchStrokes() {
    HeadlessGame game(1);
    const Stroke fullInk = ArcPoints({}, 150, 0, 360);
    std::vector<double> frames;
    for (int i = 0; i < 50; ++i) {
        Finger().Draw(fullInk);
        const Stopwatch watch;
        game.engine.Step(0.02f);
        frames.push_back(watch.Milliseconds());
        // Untimed, so that the next stroke does not land in the frame right after this one.
        game.runner.Wait(0.2f);
    }
    PrintFigure("full stroke into rails, median of 50", Percentile(frames, 0.5), "ms");
    PrintFigure("full stroke into rails, slowest", Percentile(frames, 1), "ms");
}

void BenchLevelChanges(int firstLevel) {
    // Starts one level early, so that the first timed change is the one into `firstLevel`.
    HeadlessGame game(firstLevel - 1);
    std::vector<double> changes;
    for (int i = 0; i < 24; ++i) {
        const double before = ProcessorMilliseconds();
        Assets().levelSystem.LoadNextLevel(false);
        game.runner.WaitForTrack();
        game.engine.Step(kFrameSeconds);  // The last of the rival's lane.
        changes.push_back(ProcessorMilliseconds() - before);
        // Lets the new level run for a second, off the clock, before the next change.
        game.runner.Wait(1);
    }
    PrintFigure(fmt::format("level change from level {}, median of 24", firstLevel), Percentile(changes, 0.5),
                "ms");
    PrintFigure(fmt::format("level change from level {}, dearest", firstLevel), Percentile(changes, 1), "ms");
}

}  // namespace

void BenchSimulation() {
    BenchRaces();
    BenchStrokes();
    BenchLevelChanges(200);
    BenchLevelChanges(100000);
}
