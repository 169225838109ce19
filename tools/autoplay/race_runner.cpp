/*
 * Steps the engine frame by frame while a player races, and gathers the race's outcome from the
 * events that the game raises. StartAtLevel fixes the level first; a RaceRunner then listens for
 * loading and for the laid track, and Race makes a fresh Referee once the track is there. The
 * Referee subscribes to drawings, win, loss, fall and the finish line, and Race polls its report
 * between frames.
 */
#include "autoplay/race_runner.h"

#include "content/game_assets.h"
#include "engine/scene/scenes.h"
#include "framework/debug_options.h"
#include "race/fall_fail_handler.h"
#include "track/basic_interactable.h"
#include "track/level_parkour_generator.h"

namespace {

constexpr int kMostLoadingFrames = 2000;

std::vector<std::string> PlatformNames() {
    std::vector<std::string> names;
    const auto generator = Scenes::FindFirst<Brendix::ParkourGeneration::LevelParkourGenerator>();
    for (const auto& platform : generator->CenterPlatforms()) names.push_back(platform->Object().Name());
    return names;
}

/// Fills in a report from what the race raises.
class Referee : public Tracked {
public:
    Referee() {
        GameAssets& assets = Assets();
        report.level = assets.levelSystem.CurrentLevelNumber();
        report.platforms = PlatformNames();

        assets.drawEnded.Add(*this, [this] {
            // Only the first drawing sets the clock: exchange returns the old flag, so later
            // drawings leave startTime alone.
            if (!std::exchange(started, true)) startTime = Time::Now();
        });
        assets.gameStateEvents.OnWin.Add(*this, [this] { report.result = RaceResult::Win; });
        assets.gameStateEvents.OnGameOver.Add(*this, [this] { report.result = RaceResult::Lose; });
        Scenes::FindFirst<FallFailHandler>()->OnFailed.Add(*this,
                                                           [this] { report.result = RaceResult::Fall; });

        auto& line = Scenes::FindNamed("Player line")->Get<Brendix::Interactables::BasicInteractable>();
        line.onTriggerEnter.Add(*this, [this] { report.playerFinishedAt = Elapsed(); });
    }

    double Elapsed() const { return Time::Now() - startTime; }

    RaceReport report;

private:
    // Counts from the referee's making until the first drawing replaces it, so a race in which
    // nobody draws still reaches the give-up time.
    double startTime = Time::Now();
    bool started = false;
};

}  // namespace

void StartAtLevel(int level, std::optional<int> testTrack) {
    BrendixCore::LevelSystem& levels = Assets().levelSystem;
    // Levels past the list start over at its beginning: with 50 in the list, level 53 passes 2 as
    // the second argument, while level 50 passes 49.
    const int beyondTheList = level - levels.TotalLevelCount();
    levels.SaveLevel(level, (beyondTheList > 0 ? beyondTheList : level) - 1);

    DebugOptions::UseTestLevel_ = testTrack.has_value();
    DebugOptions::Level_ = testTrack.value_or(0);
}

RaceRunner::RaceRunner(std::function<void()> stepFrame) : stepFrame(std::move(stepFrame)) {
    Assets().levelSystem.onLevelLoadingStarted.Add(*this, [this] { trackLaid = false; });
    Assets().trackLaid.Add(*this, [this] { trackLaid = true; });
}

void RaceRunner::WaitForTrack() {
    for (int frames = 0; !trackLaid; ++frames) {
        Require(frames < kMostLoadingFrames, "the level never became ready");
        stepFrame();
    }
}

RaceReport RaceRunner::Race(Player& player, double giveUpSeconds) {
    WaitForTrack();
    // Made only after the wait, since its constructor looks up the track's generator and the
    // finish line in the scene.
    Referee referee;
    while (referee.report.result == RaceResult::None && referee.Elapsed() < giveUpSeconds &&
           !player.IsDone()) {
        player.Play();
        stepFrame();
    }
    referee.report.seconds = referee.Elapsed();
    referee.report.coins = Assets().collectedCoins.Value();
    return referee.report;
}

void RaceRunner::Wait(float seconds) {
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) stepFrame();
}
