/*
 * Builds a list of race-sim jobs, runs them all through the pool, and turns the results into
 * printed win shares and limits. The label ties the two halves together: each job carries one,
 * Outcomes groups the parsed races under it, and the printing code finds the group by building the
 * same string again. A changed label must therefore change in both places. Table strokes use their
 * file path as label and are listed in pairs, forth and back.
 */
#include <map>
#include <optional>
#include <tuple>

#include "benchmarks.h"
#include "engine/core/stopwatch.h"
#include "figures.h"
#include "race_pool.h"
#include "stroke_families.h"

// Plays whole races through race-sim, many at once, and counts who wins. Each race is a level played alone,
// with one stroke drawn when the level is ready and never again, or with one of the players without hands.

namespace {

namespace fs = std::filesystem;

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
    // Quick takes 12 levels, 21, 36 and so on to 186; the full run takes 36, from 21 to 196.
    for (int level = 21; level <= 200; level += spacing) settings.levels.push_back(level);
    settings.largestSizeStep = quick ? 120 : 60;
    settings.framesPerSecond = quick ? std::vector<float>{60} : std::vector<float>{30, 60, 144};
    return settings;
}

struct TableStroke {
    std::string family;
    float size = 0;
    bool reversed = false;
    // Passed to race-sim as the stroke to draw, and its string is the key of the stroke's
    // outcomes.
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

/// The races of each label.
std::map<std::string, std::vector<Outcome>> Outcomes(
    const std::map<std::string, std::vector<nlohmann::json>>& races) {
    std::map<std::string, std::vector<Outcome>> outcomes;
    for (const auto& [label, lines] : races) {
        for (const nlohmann::json& json : lines) {
            // The json is const, so indexing cannot add a missing key: every line must hold these
            // five fields and player_finished_at, which may be null.
            Outcome& outcome = outcomes[label].emplace_back(Outcome{.level = json["level"],
                                                                    .result = json["result"],
                                                                    .seconds = json["seconds"],
                                                                    .platforms = json["platforms"],
                                                                    .errors = json["errors"]});
            if (!json["player_finished_at"].is_null()) outcome.playerFinishedAt = json["player_finished_at"];
        }
    }
    return outcomes;
}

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
        // An unfinished race has no moment of result to measure from the crossing. One crossed at
        // 41.2 s and decided at 43.0 s gives 1.8 s.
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
    // An empty group gives 0 rather than a division by zero.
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
    // From 21 to 200 this makes 18 jobs, 21-30 up to 191-200; min cuts the last run short when the
    // range is no multiple of ten. All share one label, so their races end up in one group.
    for (int from = first; from <= last; from += 10) {
        jobs.push_back({Joined(LevelsArguments(from, std::min(from + 9, last)), options), label});
    }
    return jobs;
}

std::vector<TableStroke> TableStrokes(const fs::path& folder, float largestSizeStep) {
    std::vector<TableStroke> strokes;
    for (const Family& family : StrokeFamilies()) {
        const Stroke shape = family.unitShape();
        for (const float size : SizesOf(shape, largestSizeStep)) {
            // Forth comes directly before back for each size. PrintTable reads the list two at a
            // time and depends on this order.
            for (const bool reversed : {false, true}) {
                Stroke stroke = Sized(shape, size);
                if (reversed) std::ranges::reverse(stroke);
                // Family, size and direction all go into the name, because the path that comes
                // back serves as the label, and strokes sharing one would pool their races.
                std::string name = fmt::format("{}-{}-{}", family.name, size, reversed ? "back" : "forth");
                std::ranges::replace(name, ' ', '_');
                strokes.push_back({family.name, size, reversed, WriteStrokes(folder, name, {stroke})});
            }
        }
    }
    return strokes;
}

// The outcomes are not const because operator[] adds an empty group for a stroke without races,
// which Share then counts as 0%.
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
            // Strictly greater, so of equally good strokes the first in the table is named.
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
    // Percentile needs at least one sample, hence the checks. For 200 races the median is sample
    // 99 counting from 0, as 0.5 * 199 = 99.5 is cut down, and fraction 1 gives the longest race.
    fmt::print(
        "{}: levels 1-10 {} of {} won, the rest {:.1f}% of {}, median race {:.1f} s, longest {:.1f} s\n", who,
        Wins(opening), opening.size(), 100 * Share(rest), rest.size(),
        seconds.empty() ? 0 : Percentile(seconds, 0.5), seconds.empty() ? 0 : Percentile(seconds, 1));
    limits.Print(fmt::format("  {}", who));
}

/// A newcomer's first ideas, about 300 canvas units across, or as little more as it takes for them to count.
constexpr float kNewcomerSize = 300;
// The name to print and to build the label from, the file name, and the function that makes the
// shape before it is sized.
constexpr std::tuple<const char*, const char*, Stroke (*)()> kNewcomerStrokes[] = {
    {"circle", "newcomer-circle", CircleFromItsRim},
    {"half circle", "newcomer-half-circle", HalfCircle},
    {"line", "newcomer-line", Line},
};

}  // namespace

void BenchBalance(bool quick) {
    const Settings settings = SettingsFor(quick);
    const fs::path folder = PrivateFolder("vortano-balance");
    RaceRunnerPool pool(folder);
    fmt::print("Races are played by {} with at most {} at once; every line is kept in {}\n",
               RaceRunnerPool::RaceSim().string(), RaceRunnerPool::kMostProcesses, pool.Log().string());

    const std::vector<TableStroke> strokes = TableStrokes(folder, settings.largestSizeStep);
    std::vector<Job> jobs;
    // The sampled levels lie apart, so each stroke and level is a job of its own: a full run makes
    // 36 for each stroke, a quick one 12.
    for (const TableStroke& stroke : strokes) {
        for (const int level : settings.levels) {
            jobs.push_back(
                {Joined(LevelsArguments(level, level), {"--strokes", stroke.file}), stroke.file.string()});
        }
    }
    // The prefix keeps levels 1-3 out of the stroke's own group, where they would shift its share
    // in the table.
    for (const TableStroke& stroke : strokes) {
        jobs.push_back(
            {Joined(LevelsArguments(1, 3), {"--strokes", stroke.file}), "opening " + stroke.file.string()});
    }
    for (const auto& [name, file, shape] : kNewcomerStrokes) {
        // A shape whose smallest size is 340 is drawn at 340, one whose smallest is 120 at 300.
        const fs::path path =
            WriteStrokes(folder, file, {Sized(shape(), std::max(kNewcomerSize, SmallestSize(shape())))});
        jobs.push_back(
            {Joined(LevelsArguments(1, 10), {"--strokes", path}), fmt::format("newcomer {}", name)});
    }
    for (const float fps : settings.framesPerSecond) {
        // The frame rate goes into the label, so each rate has a group of its own; levels 1-200
        // make 20 jobs for each.
        for (Job& job : LevelRuns(1, settings.scriptedLastLevel, {"--fps", fmt::format("{}", fps)},
                                  fmt::format("scripted at {} fps", fps))) {
            jobs.push_back(std::move(job));
        }
    }
    // The quick sample has gaps, so its levels go one by one, while the full run covers each level
    // from 21 to 200 in runs of ten.
    if (quick) {
        for (const int level : settings.levels)
            jobs.push_back({Joined(LevelsArguments(level, level), {"--reactive"}), "reactive"});
    } else {
        for (Job& job : LevelRuns(21, 200, {"--reactive"}, "reactive")) jobs.push_back(std::move(job));
    }

    const Stopwatch watch;
    auto outcomes = Outcomes(pool.Run(jobs));
    fmt::print("{} runs of race-sim in {:.0f} s; {} printed nothing\n", jobs.size(),
               watch.Milliseconds() / 1000, pool.Failures());

    PrintTable(strokes, outcomes, settings.levels.size());
    Limits limits;
    // Counts only the races of the table; openings and newcomers have labels of their own and stay
    // out of these limits.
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
        // Races are counted from the outcomes and not from the jobs, since one opening job covers
        // three levels.
        const auto& opening = outcomes["opening " + stroke.file.string()];
        openingWins += Wins(opening);
        openingRaces += static_cast<int>(opening.size());
    }
    fmt::print("\nEvery stroke of the table on levels 1-3: {} of {} won ({:.0f}%)\n\n", openingWins,
               openingRaces, openingRaces == 0 ? 0.0 : 100.0 * openingWins / openingRaces);

    for (const float fps : settings.framesPerSecond) {
        // Must be spelled exactly as in the jobs' label; any difference would find an empty group
        // and report 0 races.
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
