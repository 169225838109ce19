#include "engine/gesture/point_cloud_recognizer.h"

#include <array>
#include <limits>

namespace PointCloudRecognizer {
namespace {

using Cloud = std::vector<Vec2>;

constexpr std::size_t kCount = Gesture::kPointCount;
constexpr std::size_t kStartStride = 5;  // The square root of the count, rounded down.
constexpr float kNoMatch = std::numeric_limits<float>::infinity();
constexpr float kDistanceOfScoreZero = 2;

/// The squared distance between each point of one cloud and each of the other, by the first cloud's point.
using Distances = std::array<float, kCount * kCount>;

/// Pairs each point of `from` with the nearest free one of `to`. Later pairs had less choice and weigh less.
/// Gives up as soon as the sum reaches `bound`, as the caller needs only a distance below it. `squared` holds
/// the distances from the first cloud's points, and `fromFirst` tells whether `from` is that cloud.
float CloudDistance(const Distances& squared, bool fromFirst, std::size_t start, float bound) {
    std::array<bool, kCount> paired{};
    float sum = 0;
    for (std::size_t visited = 0; visited < kCount; ++visited) {
        const std::size_t point = (start + visited) % kCount;
        // A row of the table, or a column.
        const float* distances = fromFirst ? &squared[point * kCount] : &squared[point];
        const std::size_t stride = fromFirst ? 1 : kCount;
        std::size_t nearest = 0;
        float leastSquared = kNoMatch;
        for (std::size_t i = 0; i < kCount; ++i) {
            const float distance = distances[i * stride];
            if (paired[i] || distance >= leastSquared) continue;
            nearest = i;
            leastSquared = distance;
        }
        paired[nearest] = true;
        sum += leastSquared * (1 - static_cast<float>(visited) / kCount);
        if (sum >= bound) return sum;
    }
    return sum;
}

/// The distance of the two clouds if it is below `bound`, or else some distance at least as large.
float MatchDistance(const Cloud& a, const Cloud& b, float bound) {
    if (a.empty() || b.empty()) return kNoMatch;
    // Either way round, a pair's difference is the same but for its sign, and so is its square.
    Distances squared;
    for (std::size_t i = 0; i < kCount; ++i) {
        for (std::size_t j = 0; j < kCount; ++j) squared[i * kCount + j] = Dot(b[j] - a[i], b[j] - a[i]);
    }
    float least = bound;
    for (std::size_t start = 0; start < kCount; start += kStartStride) {
        least = std::min(least, CloudDistance(squared, true, start, least));
        least = std::min(least, CloudDistance(squared, false, start, least));
    }
    return least;
}

}  // namespace

GestureMatch Classify(const Gesture& candidate, std::span<const Gesture> templates) {
    const Gesture* winner = nullptr;
    float least = kNoMatch;
    for (const Gesture& gesture : templates) {
        const float distance = MatchDistance(candidate.Cloud(), gesture.Cloud(), least);
        if (distance >= least) continue;
        winner = &gesture;
        least = distance;
    }
    if (!winner || winner->Name().empty()) return {};
    return {winner->Name(), std::max(1 - least / kDistanceOfScoreZero, 0.0f)};
}

}  // namespace PointCloudRecognizer
