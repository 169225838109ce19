#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/sound/audio_clip.h"
#include "engine/sound/sound_output.h"

/// The mix's last stage, private to this folder: the master level, then a limiter that keeps the mix under
/// a ceiling, between its samples as well as at them.
///
/// It looks a few milliseconds ahead, so that it turns the mix down smoothly before a peak rather than at
/// it, holds the gain for longer than a low note's cycle, so that it does not follow the wave, and lets the
/// mix back up slowly, so that a loud moment is not heard to pump. A quiet mix passes untouched.
class MasterLimiter {
public:
    static constexpr float kCeiling = SoundOutput::kCeiling;
    /// Samples, 5 ms: how far ahead it looks, which is also how long it takes to turn the mix down.
    static constexpr int kLookAhead = 220;
    /// Samples, 40 ms: how long it holds the deepest gain of a peak before it lets the mix back up.
    static constexpr int kHold = 1764;
    /// Seconds, the time constant of the way back up.
    static constexpr float kReleaseSeconds = 0.4f;
    /// Samples by which the mix comes out late: the look-ahead, and the reach of the estimate between
    /// samples.
    static constexpr int kLatency = kLookAhead - 1 + 6;

    /// A factor on the whole mix, ahead of the limiter. Set it before anything sounds: it takes effect at
    /// once.
    float masterGain = 1;

    MasterLimiter() { ramp.fill(1); }

    /// Replaces `mix` with the limited mix, `kLatency` samples late, and writes the gain on each of its
    /// samples to `gains` unless that is empty.
    void Apply(std::span<Sample> mix, std::span<float> gains);

    /// Taps of the estimate between samples, centred on the stretch from one sample to the next.
    static constexpr int kTaps = 12;

private:
    /// Takes in the next sample, and gives the gain that keeps the one six before it, and the stretches on
    /// either side of that one, under the ceiling.
    float GainForNext(Sample input);
    /// The deepest gain of the last `kHold` samples, with `gain` the newest.
    float Held(float gain);

    std::array<Sample, kTaps> recent{};  ///< The detector's last inputs, as a ring.
    int recentNext = 0;
    float stretchBefore = 0;  ///< The estimated peak between the sample being judged and the one before it.

    struct HeldGain {
        std::int64_t index = 0;
        float gain = 1;
    };
    std::array<HeldGain, kHold> held{};  ///< Rising gains of the last `kHold` samples, as a ring of a deque.
    int heldFirst = 0;
    int heldCount = 0;
    std::int64_t judged = 0;  ///< Samples whose gain has been worked out.

    float released = 1;                    ///< The held gain, on its slow way back up.
    std::array<float, kLookAhead> ramp{};  ///< The last released gains, whose mean is heard.
    double rampSum = kLookAhead;
    int rampNext = 0;

    std::array<Sample, kLatency + 1> delayed{};  ///< The mix on its way to the speakers, as a ring.
    int delayedNext = 0;
};
