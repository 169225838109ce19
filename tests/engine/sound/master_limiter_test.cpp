#include <ebur128.h>

#include "engine/sound/audio_source.h"
#include "engine/sound/master_limiter.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

/// A sine at `hertz` that starts at `phase` of its cycle.
AudioClip Tone(float seconds, float hertz, float amplitude, float phase = 0) {
    return {seconds, [=](int first, std::span<Sample> samples) {
                for (Sample& sample : samples) {
                    const double cycles = static_cast<double>(hertz) * first++ / kSampleRate + phase;
                    sample += amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
                }
            }};
}

/// The peak of the wave that the samples stand for, between them too, as a meter of true peaks reads it.
float TruePeak(std::span<const Sample> samples) {
    ebur128_state* meter = ebur128_init(2, kSampleRate, EBUR128_MODE_TRUE_PEAK);
    static_assert(sizeof(Sample) == 2 * sizeof(float));
    ebur128_add_frames_float(meter, reinterpret_cast<const float*>(samples.data()), samples.size());
    double peak = 0;
    for (unsigned speaker = 0; speaker < 2; ++speaker) {
        double speakerPeak = 0;
        ebur128_true_peak(meter, speaker, &speakerPeak);
        peak = std::max(peak, speakerPeak);
    }
    ebur128_destroy(&meter);
    return static_cast<float>(peak);
}

float Decibels(float factor) {
    return 20 * std::log10(factor);
}

class MasterLimiterTest : public EngineTest {
protected:
    MasterLimiterTest() : EngineTest({.sound = SoundMode::Loopback}) {
        SoundOutput::SetMasterDecibels(5);
        source.output = mixer.AddGroup("Effects");
    }

    /// What the speakers get for `seconds`, and the limiter's gain on each sample.
    std::vector<Sample> Listen(float seconds) {
        SoundOutput::TakeMix();
        Run(seconds);
        gains = SoundOutput::LimiterGains();
        return SoundOutput::TakeMix();
    }

    void Play(AudioClip clip, float decibels = 0) {
        mixer.SetDecibels("Effects", decibels);
        source.clip = std::make_shared<AudioClip>(std::move(clip));
        source.Play();
    }

    AudioMixer& mixer = CreateAsset<AudioMixer>();
    AudioSource& source = Spawn<AudioSource>();
    std::vector<float> gains;
};

TEST_F(MasterLimiterTest, LeavesAQuietMixUntouchedAndSilenceExactlySilentEvenAfterALoudMoment) {
    EXPECT_THAT(Listen(0.5f), testing::Each(Sample()));
    EXPECT_THAT(gains, testing::Each(1.0f));

    source.loop = true;
    Play(Hum(1, 0.3f));
    Run(0.1f);
    EXPECT_NEAR(Peak(Listen(0.5f)), 0.3f * std::pow(10.0f, 5.0f / 20), 1e-3f);
    EXPECT_THAT(gains, testing::Each(1.0f));

    Play(Hum(1, 0.9f), 12);
    Run(0.5f);
    source.Stop();
    Run(4);
    EXPECT_THAT(Listen(0.5f), testing::Each(Sample()));
    EXPECT_THAT(gains, testing::Each(1.0f));
}

TEST_F(MasterLimiterTest, KeepsALoudMixUnderItsCeilingBetweenSamplesToo) {
    // A quarter of the sample rate, caught half-way up its cycle, has its peaks between the samples.
    struct Case {
        float hertz;
        float phase;
    };
    for (const Case loud :
         {Case{100, 0}, Case{kSampleRate / 4.0f, 0.125f}, Case{9000, 0.3f}, Case{15000, 0}}) {
        SCOPED_TRACE(loud.hertz);
        Play(Tone(1.5f, loud.hertz, 0.9f, loud.phase), 12);
        const std::vector<Sample> mix = Listen(1);
        EXPECT_LT(Decibels(std::ranges::min(gains)), -10);
        EXPECT_LE(Peak(mix), MasterLimiter::kCeiling * 1.0001f);
        EXPECT_LT(Decibels(TruePeak(mix)), -1.2f);
        Run(1);
    }
}

TEST_F(MasterLimiterTest, TurnsDownAheadOfASuddenPeakSmoothlyAndHoldsASteadyToneSteady) {
    source.loop = true;
    Play(Hum(1, 0.1f));
    Run(0.5f);
    Play(Tone(1, 60, 0.9f), 6);
    const std::vector<Sample> mix = Listen(1);
    EXPECT_LE(TruePeak(mix), MasterLimiter::kCeiling * 1.01f);

    float deepest = 1;
    float sharpestStep = 0;
    for (std::size_t i = 1; i < gains.size(); ++i) {
        deepest = std::min(deepest, gains[i]);
        sharpestStep = std::max(sharpestStep, std::abs(gains[i] - gains[i - 1]));
    }
    EXPECT_LT(deepest, 0.4f);
    // All the way down over 5 ms at least, not in one step: a faster turn is heard as a click.
    constexpr float kShortestTurnDown = 0.005f * kSampleRate;
    EXPECT_LT(sharpestStep, 1.05f * (1 - deepest) / kShortestTurnDown) << "down to " << deepest;
    // Once down, the gain must not follow the cycles of a low note: that would be heard as a buzz.
    const auto settled = std::span(gains).subspan(kSampleRate / 4);
    EXPECT_LT(Decibels(std::ranges::max(settled)) - Decibels(std::ranges::min(settled)), 0.05f);

    // It lets go slowly and steadily, never dipping again on the way back up.
    source.Stop();
    Listen(3);
    EXPECT_TRUE(std::ranges::is_sorted(gains));
    // Still well down 0.3 s on: a mix that springs back at once after a loud moment pumps.
    EXPECT_LE(gains.at(kSampleRate * 3 / 10), 0.8f) << "from " << deepest;
    EXPECT_EQ(gains.back(), 1);
}

}  // namespace
