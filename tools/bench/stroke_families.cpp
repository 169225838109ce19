/*
 * Supplies strokes to the benches: unit shapes, the sizes at which the pad accepts them, and a
 * file format to hand them on. A shape's own units do not matter, since Sized rescales it by its
 * bounding box. SmallestSize finds the lower limit by trying sizes against PadLength, LargestSize
 * computes the upper one from the pad's sides, and SizesOf spreads sizes between the two. The
 * functions keep no state.
 */
#include "stroke_families.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "content/shapes/stock_shapes.h"

namespace {

/// The pad's least length, in canvas units: a shorter stroke does not count.
constexpr float kShortestStroke = 300;
/// The largest stroke keeps this far inside the pad, which is 1000 by 500 canvas units.
constexpr Vec2 kLargestStroke{980, 480};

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

/// The length that the pad measures: the finger reports a point every few units, and the pad keeps those that
/// lie far enough from the last one kept, so it cuts corners.
float PadLength(const Stroke& stroke) {
    constexpr float kReportSpacing = 6;
    constexpr float kPadSpacing = 14;
    Vec2 kept = stroke.front();
    float length = 0;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        // Rounded up, so reports lie at most 6 units apart and the last one falls on the segment's
        // end. Two equal points give no reports, so the division below never meets a zero.
        const int reports = static_cast<int>(std::ceil(Distance(stroke[i - 1], stroke[i]) / kReportSpacing));
        for (int report = 1; report <= reports; ++report) {
            const Vec2 point = Lerp(stroke[i - 1], stroke[i], static_cast<float>(report) / reports);
            // A point that is too near is dropped, but `kept` stays, so the distance goes on
            // growing over later reports and across corners. A straight 100 units gives 17 reports
            // 5.88 apart. Each third one is kept, five in all, for a length of 88.2; the last 11.8
            // are lost.
            if (Distance(kept, point) < kPadSpacing) continue;
            length += Distance(kept, point);
            kept = point;
        }
    }
    return length;
}

}  // namespace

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
    // Starts at the hub, so the spoke and the ring are one unbroken stroke.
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
    // Four points for three corners: the last, a full 360 degrees on, closes the outline.
    for (int corner = 0; corner <= 3; ++corner) stroke.push_back(OnCircle(90 + 120.0f * corner));
    return stroke;
}

Stroke Star() {
    Stroke stroke;
    // Steps of 144 degrees skip a neighbouring tip each time. Five of them make 720 degrees, two
    // full turns, which ends the stroke where it began.
    for (int point = 0; point <= 5; ++point) stroke.push_back(OnCircle(90 + 144.0f * point));
    return stroke;
}

Stroke SmallScribble() {
    Stroke stroke;
    constexpr int kPoints = 120;
    constexpr float kTurns = 3.5f;
    for (int i = 0; i <= kPoints; ++i) {
        const float t = static_cast<float>(i) / kPoints;
        const float angle = 360 * kTurns * t;
        // Swings between 0.2 and 1, so the loops cross instead of lying on top of each other.
        const float radius = 0.6f + 0.4f * std::sin(t * 11);
        stroke.push_back(OnCircle(angle) * radius + Vec2(0.7f * t, 0.3f * std::sin(t * 7)));
    }
    return stroke;
}

std::span<const Family> StrokeFamilies() {
    return kFamilies;
}

Vec2 Extent(const Stroke& stroke) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2 point : stroke) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return high - low;
}

// Needs a shape with some width or height, as the larger side is a divisor. The square bracket, 1
// by 3, at size 300 is scaled by 100, and its point (1, 3) lands at (50, 150).
Stroke Sized(const Stroke& shape, float size) {
    Vec2 low(std::numeric_limits<float>::max());
    for (const Vec2 point : shape) low = glm::min(low, point);
    const Vec2 extent = Extent(shape);
    const float scale = size / std::max(extent.x, extent.y);

    Stroke stroke;
    for (const Vec2 point : shape) stroke.push_back((point - low - extent / 2.0f) * scale);
    return stroke;
}

float SmallestSize(const Stroke& shape) {
    constexpr float kToSpare = 1.02f;
    // Searches in whole units because the pad's length does not grow evenly with size: it depends
    // on which reports are kept.
    float size = 1;
    while (PadLength(Sized(shape, size)) < kShortestStroke * kToSpare) ++size;
    return size;
}

float LargestSize(const Stroke& shape) {
    const Vec2 extent = Extent(shape);
    // The tighter side decides. The square bracket gets min(980 / 1, 480 / 3) = 160, times its
    // larger side 3, so 480. The flat line divides by a zero height, which gives infinity, and the
    // width decides: 980.
    return std::floor(std::max(extent.x, extent.y) *
                      std::min(kLargestStroke.x / extent.x, kLargestStroke.y / extent.y));
}

std::vector<float> SizesBetween(float smallest, float largest, float largestStep) {
    std::vector<float> sizes;
    // Rounding up keeps the steps within the limit: 100 to 250 by at most 40 needs 4 steps of
    // 37.5, giving 100, 138, 175, 213 and 250.
    const int steps = static_cast<int>(std::ceil((largest - smallest) / largestStep));
    for (int step = 0; step <= steps; ++step) {
        // Equal ends give no steps and a single size; the test avoids dividing zero by zero.
        sizes.push_back(
            std::round(Lerp(smallest, largest, steps == 0 ? 0 : static_cast<float>(step) / steps)));
    }
    return sizes;
}

std::vector<float> SizesOf(const Stroke& shape, float largestStep) {
    return SizesBetween(SmallestSize(shape), LargestSize(shape), largestStep);
}

std::filesystem::path WriteStrokes(const std::filesystem::path& folder, const std::string& name,
                                   const std::vector<Stroke>& strokes) {
    nlohmann::json list = nlohmann::json::array();
    for (const Stroke& stroke : strokes) {
        nlohmann::json points = nlohmann::json::array();
        for (const Vec2 point : stroke)
            points.push_back({std::round(point.x * 10) / 10, std::round(point.y * 10) / 10});
        list.push_back(points);
    }
    std::filesystem::path file = folder / (name + ".json");
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(file) << list.dump();
    return file;
}
