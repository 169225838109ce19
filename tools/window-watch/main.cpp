#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/error.h"
#include "options.h"
#include "player_desktop.h"
#include "start_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Often enough to see a picture of each size that the window takes on the way.
constexpr auto kBetweenReads = std::chrono::milliseconds(15);
constexpr const char* kTitle = "Vortano";

/// A folder of the run's own, for its servers' files and the game's save, which goes with it.
class RunFolder {
public:
    RunFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "window-watch-XXXXXX").string();
        Require(mkdtemp(name.data()), "cannot make a folder in {}", name);
        path = name;
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// As a new player starts it: without a save or settings, and without the shaders that the graphics driver
/// keeps from an earlier start, in the desktop's own X session.
std::vector<std::string> GameCommand(const Options& options, const std::string& displayName,
                                     const std::filesystem::path& folder) {
    const std::string home = (folder / "home").string();
    return {"env",
            "DISPLAY=" + displayName,
            "SDL_VIDEODRIVER=x11",
            "XDG_DATA_HOME=" + home,
            "XDG_CONFIG_HOME=" + home,
            "XDG_CACHE_HOME=" + home,
            options.game.string()};
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

using Json = nlohmann::ordered_json;

/// The figures of a run, as fields of its line.
Json WatchGame(const Options& options) {
    Require(access(options.game.c_str(), X_OK) == 0, "there is no game to run at {}", options.game.string());
    const RunFolder folder;
    PlayerDesktop desktop(options.manager, options.screen, folder.Path());
    StartWatch watch(desktop.DisplayName(), kTitle);

    const Clock::time_point launch = Clock::now();
    std::optional<Process> game(std::in_place, GameCommand(options, desktop.DisplayName(), folder.Path()),
                                folder.Path() / "game.log");
    const Clock::time_point end =
        launch + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    for (Clock::time_point next = launch; next < end; next = std::max(next + kBetweenReads, Clock::now())) {
        std::this_thread::sleep_until(next);
        watch.Look(SecondsSince(launch));
    }
    const double stopped = SecondsSince(launch);
    const bool endedEarly = game->HasEnded();
    if (endedEarly) fmt::print(stderr, "The game ended by itself:\n{}", game->Output());
    game.reset();

    if (options.pictures) watch.SavePictures(*options.pictures);
    Json figures = watch.Figures(stopped);
    if (endedEarly) figures["verdict"] = "the game ended early; " + figures["verdict"].get<std::string>();
    return figures;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Options options;
    try {
        options = Options::Parse({arguments + 1, arguments + argumentCount});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "window-watch: {}\n{}\n", failure.what(), kUsage);
        return 2;
    }
    // A run that fails still has its line, so that a table of runs shows it.
    Json line = {{"manager", options.manager},
                 {"screen", fmt::format("{}x{}", options.screen.x, options.screen.y)}};
    int status = EXIT_SUCCESS;
    try {
        line.update(WatchGame(options));
    } catch (const std::exception& failure) {
        line["verdict"] = fmt::format("not watched: {}", failure.what());
        status = EXIT_FAILURE;
    }
    std::puts(line.dump().c_str());
    return status;
}
