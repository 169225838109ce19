#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "autoplay/finger.h"
#include "benchmarks.h"
#include "content/shapes/stock_shapes.h"
#include "engine/core/error.h"
#include "figures.h"

// Plays whole races through race-sim, many at once, and counts who wins. Each race is a level played alone,
// with one stroke drawn when the level is ready and never again, or with one of the players without hands.

namespace {

namespace fs = std::filesystem;

/// Three other people may be building on the same machine.
constexpr int kMostProcesses = 10;
/// The pad's least length, in canvas units: a shorter stroke does not count.
constexpr float kShortestStroke = 300;
/// The largest stroke keeps this far inside the pad, which is 1000 by 500 canvas units.
constexpr Vec2 kLargestStroke{980, 480};
/// Above this share of wins, one stroke drawn once is too good.
constexpr double kMostShareForOneStroke = 0.4;

struct Settings {
    std::vector<int> levels;  ///< The sample of levels past the first twenty.
    float largestSizeStep = 60;
    std::vector<float> framesPerSecond;
    int scriptedLastLevel = 200;
};

Settings SettingsFor(bool quick) {
    Settings settings;
    const int spacing = quick ? 15 : 5;
    for (int level = 21; level <= 200; level += spacing) settings.levels.push_back(level);
    settings.largestSizeStep = quick ? 120 : 60;
    settings.framesPerSecond = quick ? std::vector<float>{60} : std::vector<float>{30, 60, 144};
    return settings;
}

// The families of stroke, each drawn at unit size about the middle and later stretched to a size.

Stroke Line() {
    return {{-1, 0}, {1, 0}};
}

Stroke HalfCircle() {
    return ArcPoints({}, 1, 180, 0);
}

Stroke CircleFromItsRim() {
    return ArcPoints({}, 1, 270, 270 - 360);
}

Stroke SpokeAndRing() {
    Stroke stroke = ArcPoints({}, 1, 0, 360);
    stroke.insert(stroke.begin(), Vec2(0));
    return stroke;
}

Stroke ZigZag() {
    return {{-2, 0.5f}, {-1, -0.5f}, {0, 0.5f}, {1, -0.5f}, {2, 0.5f}};
}

Stroke SquareBracket() {
    return {{1, 3}, {0, 3}, {0, 0}, {1, 0}};
}

Stroke CheckMark() {
    return {{-1, 0.1f}, {-0.4f, -0.6f}, {1, 0.8f}};
}

Stroke Triangle() {
    Stroke stroke;
    for (int corner = 0; corner <= 3; ++corner) stroke.push_back(OnCircle(90 + 120.0f * corner));
    return stroke;
}

Stroke Star() {
    Stroke stroke;
    for (int point = 0; point <= 5; ++point) stroke.push_back(OnCircle(90 + 144.0f * point));
    return stroke;
}

/// Loops that wander, as a hand rubs at one spot.
Stroke SmallScribble() {
    Stroke stroke;
    constexpr int kPoints = 120;
    constexpr float kTurns = 3.5f;
    for (int i = 0; i <= kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        const float angle = 360 * kTurns * t;
        const float radius = 0.6f + 0.4f * std::sin(t * 11);
        stroke.push_back(OnCircle(angle) * radius + Vec2(0.7f * t, 0.3f * std::sin(t * 7)));
    }
    return stroke;
}

struct Family {
    const char* name;
    Stroke (*unitShape)();
};

constexpr Family kFamilies[] = {
    {"line", Line},
    {"half circle", HalfCircle},
    {"circle from its rim", CircleFromItsRim},
    {"spoke and ring", SpokeAndRing},
    {"zig-zag", ZigZag},
    {"square bracket", SquareBracket},
    {"check mark", CheckMark},
    {"triangle", Triangle},
    {"star", Star},
    {"small scribble", SmallScribble},
};

Vec2 Extent(const Stroke& stroke) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2 point : stroke) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return high - low;
}

/// The shape stretched so that its larger side is `size`, centred on the pad.
Stroke Sized(const Stroke& shape, float size) {
    Vec2 low(std::numeric_limits<float>::max());
    for (const Vec2 point : shape) low = glm::min(low, point);
    const Vec2 extent = Extent(shape);
    const float scale = size / std::max(extent.x, extent.y);

    Stroke stroke;
    for (const Vec2 point : shape) stroke.push_back((point - low - extent / 2.0f) * scale);
    return stroke;
}

/// The length that the pad measures: the finger reports a point every few units, and the pad keeps those that
/// lie far enough from the last one kept, so it cuts corners.
float PadLength(const Stroke& stroke) {
    constexpr float kReportSpacing = 6;
    constexpr float kPadSpacing = 14;
    Vec2 kept = stroke.front();
    float length = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const int reports = static_cast<int>(std::ceil(Distance(stroke[i - 1], stroke[i]) / kReportSpacing));
        for (int report = 1; report <= reports; ++report) {
            const Vec2 point = Lerp(stroke[i - 1], stroke[i], static_cast<float>(report) / reports);
            if (Distance(kept, point) < kPadSpacing) continue;
            length += Distance(kept, point);
            kept = point;
        }
    }
    return length;
}

/// The smallest size at which the stroke counts, with a little to spare for the rounding of the screen.
float SmallestSize(const Stroke& shape) {
    constexpr float kToSpare = 1.02f;
    float size = 1;
    while (PadLength(Sized(shape, size)) < kShortestStroke * kToSpare) ++size;
    return size;
}

/// From the shortest that counts to the largest that fits, in even steps no longer than `largestStep`.
std::vector<float> SizesOf(const Stroke& shape, float largestStep) {
    const Vec2 extent = Extent(shape);
    const float side = std::max(extent.x, extent.y);
    const float smallest = SmallestSize(shape);
    const float largest =
        std::floor(side * std::min(kLargestStroke.x / extent.x, kLargestStroke.y / extent.y));

    std::vector<float> sizes;
    const int steps = static_cast<int>(std::ceil((largest - smallest) / largestStep));
    for (int step = 0; step <= steps; ++step) {
        sizes.push_back(
            std::round(Lerp(smallest, largest, steps == 0 ? 0 : static_cast<float>(step) / steps)));
    }
    return sizes;
}

struct TableStroke {
    std::string family;
    float size = 0;
    bool reversed = false;
    fs::path file;
};

/// One race, as race-sim reports it.
struct Outcome {
    int level = 0;
    std::string result;
    double seconds = 0;
    std::optional<double> playerFinishedAt;
    std::vector<std::string> platforms;
    int errors = 0;
};

using Arguments = std::vector<std::string>;

struct Job {
    Arguments arguments;
    std::string label;  ///< Tells the results of one stroke or player from another.
};

/// Runs every job through race-sim, a few at a time, and collects each level's line by label.
class RaceRunnerPool {
public:
    /// Each race writes into a file of its own in `folder`.
    RaceRunnerPool(fs::path raceSim, fs::path folder)
        : raceSim(std::move(raceSim)), folder(std::move(folder)), log(this->folder / "races.jsonl") {}

    const fs::path& Log() const { return log; }

    std::map<std::string, std::vector<Outcome>> Run(const std::vector<Job>& jobs) {
        std::map<std::string, std::vector<Outcome>> outcomes;
        std::mutex mutex;
        std::atomic<std::size_t> next = 0;
        std::ofstream raw(log, std::ios::app);

        const auto work = [&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                const std::vector<std::string> lines =
                    Lines(jobs[i].arguments, folder / fmt::format("race-{}", i));
                const std::scoped_lock lock(mutex);
                if (lines.empty()) ++failures;
                for (const std::string& line : lines) {
                    raw << nlohmann::json{{"label", jobs[i].label}, {"race", nlohmann::json::parse(line)}}
                               .dump()
                        << '\n';
                    outcomes[jobs[i].label].push_back(Parse(line));
                }
            }
        };
        std::vector<std::jthread> workers(kMostProcesses);
        for (std::jthread& worker : workers) worker = std::jthread(work);
        workers.clear();  // Joins them.
        return outcomes;
    }

    int Failures() const { return failures; }

private:
    /// What race-sim printed, started without a shell so that no path needs quoting.
    std::vector<std::string> Lines(const Arguments& arguments, const fs::path& output) const {
        std::vector<std::string> words{raceSim.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        argv.reserve(words.size() + 1);
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files{};
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        const int failure = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        std::vector<std::string> lines;
        if (failure != 0) return lines;
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }

        std::ifstream printed(output);
        for (std::string line; std::getline(printed, line);) {
            if (!line.empty()) lines.push_back(line);
        }
        std::error_code ignored;
        fs::remove(output, ignored);
        return lines;
    }

    static Outcome Parse(const std::string& line) {
        const auto json = nlohmann::json::parse(line);
        Outcome outcome{.level = json["level"],
                        .result = json["result"],
                        .seconds = json["seconds"],
                        .platforms = json["platforms"],
                        .errors = json["errors"]};
        if (!json["player_finished_at"].is_null()) outcome.playerFinishedAt = json["player_finished_at"];
        return outcome;
    }

    fs::path raceSim;
    fs::path folder;
    fs::path log;
    int failures = 0;
};

/// What every race must keep to, whoever draws.
struct Limits {
    int unfinished = 0;  ///< Still running after 180 s.
    int falls = 0;
    int errors = 0;
    double longestRace = 0;
    double longestAfterCrossing = 0;

    void Note(const Outcome& outcome) {
        unfinished += outcome.result == "none" ? 1 : 0;
        falls += outcome.result == "fall" ? 1 : 0;
        errors += outcome.errors;
        longestRace = std::max(longestRace, outcome.seconds);
        if (outcome.playerFinishedAt && outcome.result != "none") {
            longestAfterCrossing =
                std::max(longestAfterCrossing, outcome.seconds - *outcome.playerFinishedAt);
        }
    }

    void Print(std::string_view who) const {
        fmt::print(
            "{}: {} races without a result, {} falls, {} errors, longest race {:.1f} s, "
            "result at most {:.1f} s after the player crossed first\n",
            who, unfinished, falls, errors, longestRace, longestAfterCrossing);
    }
};

int Wins(const std::vector<Outcome>& outcomes) {
    return static_cast<int>(std::ranges::count(outcomes, std::string("win"), &Outcome::result));
}

double Share(const std::vector<Outcome>& outcomes) {
    return outcomes.empty() ? 0 : static_cast<double>(Wins(outcomes)) / outcomes.size();
}

Arguments LevelsArguments(int first, int last) {
    return {"--levels", fmt::format("{}-{}", first, last)};
}

Arguments Joined(Arguments first, const Arguments& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

/// Levels in runs of ten, so that the runs share out among the processes.
std::vector<Job> LevelRuns(int first, int last, const Arguments& options, const std::string& label) {
    std::vector<Job> jobs;
    for (int from = first; from <= last; from += 10) {
        jobs.push_back({Joined(LevelsArguments(from, std::min(from + 9, last)), options), label});
    }
    return jobs;
}

fs::path WriteStroke(const fs::path& folder, const std::string& name, const Stroke& stroke) {
    nlohmann::json points = nlohmann::json::array();
    for (const Vec2 point : stroke)
        points.push_back({std::round(point.x * 10) / 10, std::round(point.y * 10) / 10});
    fs::path file = folder / (name + ".json");
    std::ofstream(file) << nlohmann::json::array({points}).dump();
    return file;
}

std::vector<TableStroke> TableStrokes(const fs::path& folder, float largestSizeStep) {
    std::vector<TableStroke> strokes;
    for (const Family& family : kFamilies) {
        const Stroke shape = family.unitShape();
        for (const float size : SizesOf(shape, largestSizeStep)) {
            for (const bool reversed : {false, true}) {
                Stroke stroke = Sized(shape, size);
                if (reversed) std::ranges::reverse(stroke);
                std::string name = fmt::format("{}-{}-{}", family.name, size, reversed ? "back" : "forth");
                std::ranges::replace(name, ' ', '_');
                strokes.push_back({family.name, size, reversed, WriteStroke(folder, name, stroke)});
            }
        }
    }
    return strokes;
}

void PrintTable(const std::vector<TableStroke>& strokes,
                std::map<std::string, std::vector<Outcome>>& outcomes, std::size_t levelCount) {
    fmt::print("\nOne stroke drawn once, each level alone, over {} levels from 21 to 200 (win share):\n",
               levelCount);
    fmt::print("{:<22}{:>6}{:>10}{:>10}\n", "stroke", "size", "forth", "back");
    double best = 0;
    std::string bestName;
    int tooGood = 0;
    for (std::size_t i = 0; i + 1 < strokes.size(); i += 2) {
        const double forth = Share(outcomes[strokes[i].file.string()]);
        const double back = Share(outcomes[strokes[i + 1].file.string()]);
        const auto mark = [](double share) { return share > kMostShareForOneStroke ? "*" : " "; };
        fmt::print("{:<22}{:>6}{:>9.0f}%{}{:>8.0f}%{}\n", strokes[i].family, strokes[i].size, 100 * forth,
                   mark(forth), 100 * back, mark(back));
        for (const auto& [share, reversed] : {std::pair(forth, false), std::pair(back, true)}) {
            tooGood += share > kMostShareForOneStroke ? 1 : 0;
            if (share > best) {
                best = share;
                bestName =
                    fmt::format("{} {} {}", strokes[i].family, strokes[i].size, reversed ? "back" : "forth");
            }
        }
    }
    fmt::print("Best single stroke: {} at {:.0f}%; {} of {} strokes win more than {:.0f}% (marked *)\n",
               bestName, 100 * best, tooGood, strokes.size(), 100 * kMostShareForOneStroke);
}

void PrintPlayer(std::string_view who, const std::vector<Outcome>& outcomes) {
    std::vector<Outcome> opening;
    std::vector<Outcome> rest;
    std::vector<double> seconds;
    for (const Outcome& outcome : outcomes) {
        (outcome.level <= 10 ? opening : rest).push_back(outcome);
        seconds.push_back(outcome.seconds);
    }
    Limits limits;
    for (const Outcome& outcome : outcomes) limits.Note(outcome);
    fmt::print(
        "{}: levels 1-10 {} of {} won, the rest {:.1f}% of {}, median race {:.1f} s, longest {:.1f} s\n", who,
        Wins(opening), opening.size(), 100 * Share(rest), rest.size(),
        seconds.empty() ? 0 : Percentile(seconds, 0.5), seconds.empty() ? 0 : Percentile(seconds, 1));
    limits.Print(fmt::format("  {}", who));
}

/// A newcomer's first ideas, about 300 canvas units across, or as little more as it takes for them to count.
constexpr float kNewcomerSize = 300;
constexpr std::tuple<const char*, const char*, Stroke (*)()> kNewcomerStrokes[] = {
    {"circle", "newcomer-circle", CircleFromItsRim},
    {"half circle", "newcomer-half-circle", HalfCircle},
    {"line", "newcomer-line", Line},
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A folder of the temporary ones that only this user can enter, and whose name nobody can guess.
fs::path PrivateFolder() {
    std::string pattern = (fs::temp_directory_path() / "vortano-balance-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a folder in {}",
            fs::temp_directory_path().string());
    return pattern;
}

fs::path RaceSimPath() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "race-sim";
}

}  // namespace

void BenchBalance(bool quick) {
    const Settings settings = SettingsFor(quick);
    const fs::path folder = PrivateFolder();
    Require(fs::exists(RaceSimPath()), "race-sim is not built beside bench");
    RaceRunnerPool pool(RaceSimPath(), folder);
    fmt::print("Races are played by {} with at most {} at once; every line is kept in {}\n",
               RaceSimPath().string(), kMostProcesses, pool.Log().string());

    const std::vector<TableStroke> strokes = TableStrokes(folder, settings.largestSizeStep);
    std::vector<Job> jobs;
    for (const TableStroke& stroke : strokes) {
        for (const int level : settings.levels) {
            jobs.push_back(
                {Joined(LevelsArguments(level, level), {"--strokes", stroke.file}), stroke.file.string()});
        }
    }
    for (const TableStroke& stroke : strokes) {
        jobs.push_back(
            {Joined(LevelsArguments(1, 3), {"--strokes", stroke.file}), "opening " + stroke.file.string()});
    }
    for (const auto& [name, file, shape] : kNewcomerStrokes) {
        const fs::path path =
            WriteStroke(folder, file, Sized(shape(), std::max(kNewcomerSize, SmallestSize(shape()))));
        jobs.push_back(
            {Joined(LevelsArguments(1, 10), {"--strokes", path}), fmt::format("newcomer {}", name)});
    }
    for (const float fps : settings.framesPerSecond) {
        for (Job& job : LevelRuns(1, settings.scriptedLastLevel, {"--fps", fmt::format("{}", fps)},
                                  fmt::format("scripted at {} fps", fps))) {
            jobs.push_back(std::move(job));
        }
    }
    if (quick) {
        for (const int level : settings.levels)
            jobs.push_back({Joined(LevelsArguments(level, level), {"--reactive"}), "reactive"});
    } else {
        for (Job& job : LevelRuns(21, 200, {"--reactive"}, "reactive")) jobs.push_back(std::move(job));
    }

    const double start = Now();
    auto outcomes = pool.Run(jobs);
    fmt::print("{} runs of race-sim in {:.0f} s; {} printed nothing\n", jobs.size(), Now() - start,
               pool.Failures());

    PrintTable(strokes, outcomes, settings.levels.size());
    Limits limits;
    for (const TableStroke& stroke : strokes) {
        for (const Outcome& outcome : outcomes[stroke.file.string()]) limits.Note(outcome);
    }
    limits.Print("One stroke drawn once");

    fmt::print("\nNewcomers, levels 1-10:");
    for (const auto& [name, file, shape] : kNewcomerStrokes) {
        fmt::print(" {} {} across won {} of 10;", name, std::max(kNewcomerSize, SmallestSize(shape())),
                   Wins(outcomes[fmt::format("newcomer {}", name)]));
    }
    int openingWins = 0;
    int openingRaces = 0;
    for (const TableStroke& stroke : strokes) {
        const auto& opening = outcomes["opening " + stroke.file.string()];
        openingWins += Wins(opening);
        openingRaces += static_cast<int>(opening.size());
    }
    fmt::print("\nEvery stroke of the table on levels 1-3: {} of {} won ({:.0f}%)\n\n", openingWins,
               openingRaces, openingRaces == 0 ? 0.0 : 100.0 * openingWins / openingRaces);

    for (const float fps : settings.framesPerSecond) {
        const std::string who = fmt::format("scripted at {} fps", fps);
        PrintPlayer(who, outcomes[who]);
    }
    const auto& reactive = outcomes["reactive"];
    fmt::print("reactive (a half circle first, the fitting shape only once stuck 1.5 s): {:.1f}% of {} won\n",
               100 * Share(reactive), reactive.size());
    Limits reactiveLimits;
    for (const Outcome& outcome : reactive) reactiveLimits.Note(outcome);
    reactiveLimits.Print("  reactive");
}
