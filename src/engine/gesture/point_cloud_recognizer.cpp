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

/// Pairs each point of `from` with the nearest free one of `to`. Later pairs had less choice and weigh less.
/// Gives up as soon as the sum reaches `bound`, as the caller needs only a distance below it.
float CloudDistance(const Cloud& from, const Cloud& to, std::size_t start, float bound) {
    std::array<bool, kCount> paired{};
    float sum = 0;
    for (std::size_t visited = 0; visited < kCount; ++visited) {
        const Vec2 point = from[(start + visited) % kCount];
        std::size_t nearest = 0;
        float leastSquared = kNoMatch;
        for (std::size_t i = 0; i < kCount; ++i) {
            const float squared = Dot(to[i] - point, to[i] - point);
            if (paired[i] || squared >= leastSquared) continue;
            nearest = i;
            leastSquared = squared;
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
    float least = bound;
    for (std::size_t start = 0; start < kCount; start += kStartStride) {
        least = std::min(least, CloudDistance(a, b, start, least));
        least = std::min(least, CloudDistance(b, a, start, least));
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
