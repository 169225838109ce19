#include "engine/sound/master_limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

/// The gain never falls further than this, so that the ramp's sum of gains stays exact in a double.
constexpr float kDeepest = 1.0f / 4096;
/// Closer to 1 than this, the way back up ends at 1 itself, so that the quiet mix after a loud one is
/// untouched.
constexpr float kNearlyOne = 1e-3f;

constexpr int kPhases = 3;  ///< Points estimated between two samples: a quarter, a half and three quarters.

/// For each point between the centre sample and the next, the weights of the samples around them: a sinc
/// narrowed by a raised cosine, weighted to a sum of 1 so that a steady mix is estimated at its level.
using Weights = std::array<std::array<float, MasterLimiter::kTaps>, kPhases>;

Weights MakeWeights() {
    constexpr double kHalfWidth = 6.5;
    Weights weights{};
    for (int phase = 0; phase < kPhases; ++phase) {
        const double fraction = (phase + 1) / 4.0;
        double sum = 0;
        for (int tap = 0; tap < MasterLimiter::kTaps; ++tap) {
            const double t = fraction - (tap - 5);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kHalfWidth);
            const double weight = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window;
            weights[phase][tap] = static_cast<float>(weight);
            sum += weight;
        }
        for (float& weight : weights[phase]) weight = static_cast<float>(weight / sum);
    }
    return weights;
}

float Swing(Sample sample) {
    return std::max(std::abs(sample.x), std::abs(sample.y));
}

}  // namespace

void MasterLimiter::Apply(std::span<Sample> mix, std::span<float> gains) {
    static const float release = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float gain = Held(GainForNext(mix[i] * masterGain));
        released = std::min(gain, released + (1 - released) * release);
        if (1 - released < kNearlyOne) released = 1;

        rampSum += static_cast<double>(released) - std::exchange(ramp[rampNext], released);
        rampNext = (rampNext + 1) % kLookAhead;
        const auto heard = static_cast<float>(rampSum / kLookAhead);

        delayed[delayedNext] = mix[i] * masterGain;
        delayedNext = (delayedNext + 1) % static_cast<int>(delayed.size());
        mix[i] = delayed[delayedNext] * heard;
        if (!gains.empty()) gains[i] = heard;
    }
}

float MasterLimiter::GainForNext(Sample input) {
    static const Weights weights = MakeWeights();
    recent[recentNext] = input;
    recentNext = (recentNext + 1) % kTaps;

    // The oldest of `recent` is now at `recentNext`, and the sample judged is the sixth oldest.
    float stretchAfter = 0;
    for (const auto& phase : weights) {
        Sample between{};
        for (int tap = 0; tap < kTaps; ++tap) between += recent[(recentNext + tap) % kTaps] * phase[tap];
        stretchAfter = std::max(stretchAfter, Swing(between));
    }
    const float judged = Swing(recent[(recentNext + 5) % kTaps]);
    const float peak = std::max({judged, stretchBefore, stretchAfter});
    stretchBefore = stretchAfter;
    return peak > kCeiling ? std::max(kCeiling / peak, kDeepest) : 1.0f;
}

float MasterLimiter::Held(float gain) {
    const std::int64_t index = judged++;
    if (heldCount > 0 && held[heldFirst].index <= index - kHold) {
        heldFirst = (heldFirst + 1) % kHold;
        --heldCount;
    }
    // Gains that are no lower than the newest can never again be the deepest of the window.
    while (heldCount > 0 && held[(heldFirst + heldCount - 1) % kHold].gain >= gain) --heldCount;
    held[(heldFirst + heldCount) % kHold] = {index, gain};
    ++heldCount;
    return held[heldFirst].gain;
}
