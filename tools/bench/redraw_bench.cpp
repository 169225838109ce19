#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "benchmarks.h"
#include "content/platforms/platform_catalog.h"
#include "content/shapes/stock_shapes.h"
#include "engine/core/stopwatch.h"
#include "figures.h"
#include "race_pool.h"
#include "roof_room.h"
#include "stroke_families.h"

// Plays whole races through race-sim, many at once: on a test track, a wrong stroke is drawn when the level
// is ready and a fitting one once the vehicle is stuck, and the table tells how often and how soon the
// vehicle then gets past what held it.

namespace {

namespace fs = std::filesystem;

constexpr float kLargestSizeStep = 60;
/// Steps of the search for the largest small stroke that rolls under a roof, in canvas units.
constexpr float kFitStep = 10;
/// A race in which the wrong stroke was never stuck ends by itself, or then.
constexpr const char* kGiveUpSeconds = "90";
/// Long enough for a fitting stroke drawn first to reach the piece that holds a wrong one, and pass it.
constexpr const char* kAheadSeconds = "40";
constexpr double kLeastClearedShare = 0.95;
/// The first in full; the others, slower and faster machines, in brief.
constexpr float kFrameRates[] = {60, 30, 144};
constexpr double kMostMedianSeconds = 3;

enum class Kind { Long, Small };

struct NamedStroke {
    std::string name;
    Stroke stroke;
};

std::vector<NamedStroke> WrongStrokes(Kind kind) {
    if (kind == Kind::Long) {
        return {{"stock ring", StrokeOf(Shape::Ring)},
                {"ring 60", Sized(SpokeAndRing(), 120)},
                {"ring 100", Sized(SpokeAndRing(), 200)}};
    }
    return {{"line 612", Sized(Line(), 612)},
            {"line 900", Sized(Line(), 900)},
            {"half circle 600", Sized(HalfCircle(), 600)}};
}

const Family kLongFamilies[] = {
    {"line", Line}, {"half circle", HalfCircle}, {"square bracket", SquareBracket}, {"zig-zag", ZigZag}};
const Family kSmallFamilies[] = {{"ring", SpokeAndRing},
                                 {"small circle", CircleFromItsRim},
                                 {"small star", Star},
                                 {"small scribble", SmallScribble}};

Stroke Drawn(const Family& family, float size, bool reversed) {
    Stroke stroke = Sized(family.unitShape(), size);
    if (reversed) std::ranges::reverse(stroke);
    return stroke;
}

/// One template that asks for a shape of one kind.
struct Obstruction {
    Kind kind = Kind::Long;
    int track = 0;
    std::string name;
    float room = 0;  ///< Under the lowest roof; 0 for a long shape's template.
};

std::vector<Obstruction> Obstructions() {
    std::vector<Obstruction> all;
    const auto designs = PlatformDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i].solution == Shape::Stick)
            all.push_back({Kind::Long, static_cast<int>(i) + 1, designs[i].name});
    }
    for (const RoofedTrack& roofed : RoofedTracks()) {
        // Rounded to the hundredth, so that roofs of one height read as one.
        all.push_back(
            {Kind::Small, roofed.track, designs[roofed.track - 1].name, std::round(roofed.room * 100) / 100});
    }
    return all;
}

/// How high a small family's strokes roll, by size, from the smallest that counts until one no longer fits
/// under the highest roof.
using RollingHeights = std::map<float, float>;

RollingHeights MeasureRolling(const Family& family, bool reversed, float mostRoom) {
    RailGauge gauge;
    RollingHeights heights;
    for (float size = SmallestSize(family.unitShape()); size <= LargestSize(family.unitShape());
         size += kFitStep) {
        const float height = gauge.RollingHeight(Drawn(family, size, reversed));
        heights[size] = height;
        if (height > mostRoom) break;
    }
    return heights;
}

/// The size below the first that rolls higher than `room`; none if even the smallest does.
std::optional<float> LargestUnder(const RollingHeights& heights, float room) {
    std::optional<float> largest;
    for (const auto& [size, height] : heights) {
        if (height > room) break;
        largest = size;
    }
    return largest;
}

/// The sizes of a family to draw against an obstruction; none if even the smallest does not fit.
std::vector<float> SizesFor(const Family& family, const Obstruction& obstruction,
                            const RollingHeights* heights) {
    const float smallest = SmallestSize(family.unitShape());
    if (obstruction.kind == Kind::Long) {
        return SizesBetween(smallest, LargestSize(family.unitShape()), kLargestSizeStep);
    }
    const std::optional<float> largest = LargestUnder(*heights, obstruction.room);
    return largest ? SizesBetween(smallest, *largest, kLargestSizeStep) : std::vector<float>{};
}

struct Case {
    const Obstruction* obstruction = nullptr;
    std::string wrong;
    std::string family;
    float size = 0;
    bool reversed = false;
    fs::path file;
    std::string ahead;  ///< The label of the race in which the fitting stroke is drawn first.

    std::string Name() const {
        return fmt::format("{}, {} then {} {} {}", obstruction->name, wrong, family, size,
                           reversed ? "back" : "forth");
    }
};

/// How one race went, as race-sim reports it.
struct Redraw {
    bool printed = false;
    int errors = 0;
    std::string result;
    std::optional<double> stuckAt;
    std::optional<double> redrawnAt;
    std::optional<double> clearedAt;
    nlohmann::json obstacle;
    double endZ = 0;  ///< Where the hull's centre was at the end.
    double endY = 0;
    std::optional<double> highestRise;  ///< Of the hull's centre above where it was held, from the redraw on.

    static std::optional<double> Seconds(const nlohmann::json& value) {
        return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
    }

    static Redraw Parse(const nlohmann::json& line) {
        return {.printed = true,
                .errors = line["errors"],
                .result = line["result"],
                .stuckAt = Seconds(line["stuck_at"]),
                .redrawnAt = Seconds(line["redrawn_at"]),
                .clearedAt = Seconds(line["cleared_at"]),
                .obstacle = line["obstacle"],
                .endZ = line["end"]["z"],
                .endY = line["end"]["y"],
                .highestRise = Seconds(line["highest_rise"])};
    }

    double NearFace() const { return obstacle["near_face"]; }
    double Top() const { return obstacle["top"]; }

    bool Counts() const { return stuckAt && !obstacle.is_null(); }
    bool Cleared() const { return clearedAt && redrawnAt; }
    double SecondsToClear() const { return *clearedAt - *redrawnAt; }

    std::string WhereItEnded() const {
        if (!printed) return "race-sim printed nothing";
        if (!redrawnAt)
            return fmt::format("the pad never took the redraw; ended at z {:.2f}, y {:.2f}", endZ, endY);
        const double face = NearFace();
        return fmt::format(
            "ended at z {:.2f}, y {:.2f}: {:.2f} {} the {} of {} at z {:.2f}, {:.2f} high; result {}", endZ,
            endY, std::abs(endZ - face), endZ < face ? "short of" : "past",
            obstacle["piece"].get<std::string>(), obstacle["platform"].get<std::string>(), face,
            obstacle["top"].get<double>(), result);
    }
};

/// Cleared share and seconds after the redraw, over some races.
struct Tally {
    int cases = 0;
    int neverStuck = 0;
    int nothingAhead = 0;
    int unfit = 0;  ///< Drawn first, the fitting stroke did not get past that piece either.
    int cleared = 0;
    int errors = 0;
    std::vector<double> seconds;

    void Note(const Redraw& redraw, bool fits) {
        ++cases;
        errors += redraw.errors + (redraw.printed ? 0 : 1);
        if (!redraw.printed) return;
        if (!redraw.stuckAt) {
            ++neverStuck;
        } else if (redraw.obstacle.is_null()) {
            ++nothingAhead;
        } else if (!fits) {
            ++unfit;
        } else if (redraw.Cleared()) {
            ++cleared;
            seconds.push_back(redraw.SecondsToClear());
        }
    }

    int Counted() const { return cases - neverStuck - nothingAhead - unfit; }
    double Share() const { return Counted() == 0 ? 0 : static_cast<double>(cleared) / Counted(); }
    double Median() const { return seconds.empty() ? 0 : Percentile(seconds, 0.5); }
    double Slowest() const { return seconds.empty() ? 0 : Percentile(seconds, 1); }
};

void PrintRow(const std::string& obstruction, const std::string& family, const Tally& tally) {
    const std::string figures = tally.Counted() == 0
                                    ? fmt::format("{:>10}{:>10}{:>10}", "-", "-", "-")
                                    : fmt::format("{:>9.1f}%{:>8.1f} s{:>8.1f} s", 100 * tally.Share(),
                                                  tally.Median(), tally.Slowest());
    fmt::print("{:<14}{:<16}{:>6}{:>7}{:>7}{}{:>7}{:>8}\n", obstruction, family, tally.Counted(), tally.unfit,
               tally.neverStuck, figures, tally.nothingAhead, tally.errors);
}

/// Whether the fitting stroke, drawn first in a race of its own, got past the piece that held the wrong one.
/// If it did not, no redraw of it could be asked to.
bool Fits(const Redraw& ahead, const Redraw& redraw) {
    if (!ahead.printed) return false;
    if (!ahead.stuckAt) return true;
    constexpr double kSamePiece = 0.01;
    if (!ahead.obstacle.is_null()) return ahead.NearFace() > redraw.NearFace() + kSamePiece;
    return ahead.endZ > redraw.NearFace();
}

/// Tells the races of one frame rate from another's.
std::string RateSuffix(float framesPerSecond) {
    return fmt::format(" at {} fps", framesPerSecond);
}

/// The table of one kind of shape at one frame rate; with `brief`, only its last line.
void PrintKind(Kind kind, const std::vector<Case>& cases, const std::map<std::string, Redraw>& redraws,
               float framesPerSecond, bool brief) {
    const std::string rate = RateSuffix(framesPerSecond);
    if (!brief) {
        fmt::print("\n{}\n", kind == Kind::Long ? "Long shapes, after a small ring got stuck:"
                                                : "Small shapes, after a long stroke got stuck at a roof:");
    }
    std::map<std::pair<int, std::string>, Tally> rows;  // By track, then family.
    Tally total;
    std::vector<const Case*> notCleared;
    double highestRise = 0;
    std::string highestCase = "none";
    for (const Case& each : cases) {
        if (each.obstruction->kind != kind) continue;
        const Redraw& redraw = redraws.at(each.file.string() + rate);
        const bool fits = redraw.Counts() && Fits(redraws.at(each.ahead + rate), redraw);
        rows[{each.obstruction->track, each.family}].Note(redraw, fits);
        total.Note(redraw, fits);
        if (!redraw.printed || (fits && !redraw.Cleared())) notCleared.push_back(&each);
        if (redraw.Counts() && redraw.highestRise && *redraw.highestRise > highestRise) {
            highestRise = *redraw.highestRise;
            highestCase = fmt::format("{}; what held it stands {:.2f} high", each.Name(), redraw.Top());
        }
    }
    if (!brief) {
        fmt::print("{:<14}{:<16}{:>6}{:>7}{:>7}{:>10}{:>10}{:>10}{:>7}{:>8}\n", "template", "stroke", "cases",
                   "unfit", "never", "cleared", "median", "slowest", "none", "errors");
        for (const auto& [key, tally] : rows)
            PrintRow(PlatformDesigns()[key.first - 1].name, key.second, tally);
        fmt::print(
            "(cases: the wrong stroke stuck in front of a piece of scenery, and the fitting one, drawn first "
            "in a race of its own, got past that piece; unfit: it did not, apart; never: the wrong stroke "
            "was "
            "never stuck, apart; none: stuck with nothing raised ahead, apart; seconds after the redraw)\n");
        fmt::print("Not cleared ({}):\n", notCleared.size());
        for (const Case* each : notCleared) {
            fmt::print("  {}: {}\n", each->Name(), redraws.at(each->file.string() + rate).WhereItEnded());
        }
    }
    if (kind == Kind::Long) {
        fmt::print(
            "Highest that the hull's centre rose above where it was held, after a redraw, at {} frames a "
            "second: {:.2f} ({})\n",
            framesPerSecond, highestRise, highestCase);
    }
    const bool isMet = total.Share() >= kLeastClearedShare && total.Median() <= kMostMedianSeconds;
    fmt::print(
        "{} shapes at {} frames a second: {} of {} cleared ({:.1f}%, target at least {:.0f}%), median {:.2f} "
        "s "
        "after the redraw (target within {:.0f} s), slowest {:.1f} s; {} unfit, {} never stuck, {} stuck "
        "with "
        "nothing ahead, {} errors: {}\n",
        kind == Kind::Long ? "Long" : "Small", framesPerSecond, total.cleared, total.Counted(),
        100 * total.Share(), 100 * kLeastClearedShare, total.Median(), kMostMedianSeconds, total.Slowest(),
        total.unfit, total.neverStuck, total.nothingAhead, total.errors, isMet ? "met" : "NOT MET");
}

/// The race in which the fitting stroke is drawn first, and drawn again should it be held; made once for
/// each template and stroke. Returns its label.
std::string AheadRace(const fs::path& folder, const Obstruction& obstruction, const Family& family,
                      float size, bool reversed, std::vector<Job>& jobs) {
    std::string name =
        fmt::format("{}-ahead-{}-{}-{}", obstruction.name, family.name, size, reversed ? "back" : "forth");
    std::ranges::replace(name, ' ', '_');
    const fs::path file = folder / (name + ".json");
    if (!fs::exists(file)) {
        const Stroke stroke = Drawn(family, size, reversed);
        WriteStrokes(folder, name, {stroke, stroke});
        jobs.push_back({{"--track", std::to_string(obstruction.track), "--strokes", file.string(), "--redraw",
                         "--seconds", kAheadSeconds},
                        file.string()});
    }
    return file.string();
}

}  // namespace

void BenchRedraw() {
    const Stopwatch watch;
    const std::vector<Obstruction> obstructions = Obstructions();
    float mostRoom = 0;
    for (const Obstruction& each : obstructions) mostRoom = std::max(mostRoom, each.room);

    std::set<float> rooms;
    for (const Obstruction& each : obstructions) {
        if (each.kind == Kind::Small) rooms.insert(each.room);
    }
    fmt::print("Room under the roofs:");
    for (const Obstruction& each : obstructions) {
        if (each.kind == Kind::Small) fmt::print(" {} {:.2f};", each.name, each.room);
    }
    fmt::print(
        "\nThe largest small strokes that roll under them, by the height that the vehicle's rails and hull "
        "take over a full turn:\n");
    std::map<std::pair<std::string, bool>, RollingHeights> rolling;
    for (const Family& family : kSmallFamilies) {
        for (const bool reversed : {false, true}) {
            const RollingHeights& heights = rolling[{family.name, reversed}] =
                MeasureRolling(family, reversed, mostRoom);
            fmt::print("  {:<22}", fmt::format("{} {}:", family.name, reversed ? "back" : "forth"));
            for (const float room : rooms) {
                if (const std::optional<float> largest = LargestUnder(heights, room)) {
                    fmt::print(" under {:.2f} up to {} ({:.2f} high);", room, *largest, heights.at(*largest));
                } else {
                    fmt::print(" none under {:.2f};", room);
                }
            }
            fmt::print(" the smallest, {}, {:.2f}\n", heights.begin()->first, heights.begin()->second);
        }
    }

    const fs::path folder = PrivateFolder("vortano-redraw");
    RaceRunnerPool pool(folder);
    std::vector<Case> cases;
    std::vector<Job> jobs;
    for (const Obstruction& obstruction : obstructions) {
        const std::span<const Family> families =
            obstruction.kind == Kind::Long ? std::span<const Family>(kLongFamilies) : kSmallFamilies;
        for (const NamedStroke& wrong : WrongStrokes(obstruction.kind)) {
            for (const Family& family : families) {
                for (const bool reversed : {false, true}) {
                    const RollingHeights* heights =
                        obstruction.kind == Kind::Small ? &rolling.at({family.name, reversed}) : nullptr;
                    for (const float size : SizesFor(family, obstruction, heights)) {
                        Case each{&obstruction, wrong.name, family.name, size, reversed};
                        each.ahead = AheadRace(folder, obstruction, family, size, reversed, jobs);
                        std::string name = fmt::format("{}-{}-{}-{}-{}", obstruction.name, wrong.name,
                                                       family.name, size, reversed ? "back" : "forth");
                        std::ranges::replace(name, ' ', '_');
                        each.file = WriteStrokes(folder, name, {wrong.stroke, Drawn(family, size, reversed)});
                        jobs.push_back({{"--track", std::to_string(obstruction.track), "--strokes",
                                         each.file.string(), "--redraw", "--seconds", kGiveUpSeconds},
                                        each.file.string()});
                        cases.push_back(std::move(each));
                    }
                }
            }
        }
    }

    std::vector<Job> everyRate;
    for (const float rate : kFrameRates) {
        for (Job job : jobs) {
            job.arguments.insert(job.arguments.end(), {"--fps", fmt::format("{}", rate)});
            job.label += RateSuffix(rate);
            everyRate.push_back(std::move(job));
        }
    }
    jobs = std::move(everyRate);
    const auto lines = pool.Run(jobs);
    std::map<std::string, Redraw> redraws;
    for (const Job& job : jobs) {
        const auto found = lines.find(job.label);
        redraws[job.label] =
            found == lines.end() || found->second.empty() ? Redraw{} : Redraw::Parse(found->second.front());
    }
    fmt::print(
        "{} races on {} templates in {:.0f} s, with at most {} at once; {} printed nothing; every line is "
        "kept in {}\n",
        jobs.size(), obstructions.size(), watch.Milliseconds() / 1000, RaceRunnerPool::kMostProcesses,
        pool.Failures(), pool.Log().string());
    for (const float rate : kFrameRates) {
        const bool brief = rate != kFrameRates[0];
        if (brief) fmt::print("\nAt {} frames a second:\n", rate);
        PrintKind(Kind::Long, cases, redraws, rate, brief);
        PrintKind(Kind::Small, cases, redraws, rate, brief);
    }
}
