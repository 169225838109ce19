/*
 * Plays the game's music and effects into a loopback output and measures the mix that comes out:
 * its peaks, its loudness, its joins and how far the limiter had to step in. Tests start sounds
 * through `manager`, then call Listen, which runs the engine for a time and returns the mix,
 * leaving the limiter's gains for that run in `limiterGains`. The last test needs no engine and
 * reads a synthesised clip directly.
 */
#include "content/sounds/notation.h"
#include "content/sounds/sounds.h"
#include "engine/input/input.h"
#include "engine/sound/sound_output.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

constexpr std::array kEffects{Sounds::kClick, Sounds::kPanelPop, Sounds::kCoin, Sounds::kGain,
                              Sounds::kBoost, Sounds::kBounce,   Sounds::kBurn, Sounds::kFreeze,
                              Sounds::kCrash, Sounds::kWin,      Sounds::kLose};
constexpr int kTenth = kSampleRate / 10;
/// The output limiter's ceiling, and a little for rounding.
constexpr float kCeiling = SoundOutput::kCeiling * 1.0001f;

/// The loudness of each stretch of `length` samples.
std::vector<float> Loudnesses(std::span<const Sample> mix, std::size_t length) {
    // A rest shorter than `length` is dropped, so two and a half stretches give two levels.
    // `length` must not be zero, or the loop would never end.
    std::vector<float> levels;
    for (; mix.size() >= length; mix = mix.subspan(length)) levels.push_back(Loudness(mix.first(length)));
    return levels;
}

class SoundsTest : public EngineTest {
protected:
    // The clips are registered in the body, which C++ runs after the member initialisers, so
    // `manager` exists before them.
    SoundsTest() : EngineTest({.sound = SoundMode::Loopback}) { Sounds::RegisterClips(); }

    std::vector<Sample> Listen(float seconds) {
        Run(seconds);
        limiterGains = SoundOutput::LimiterGains();
        return SoundOutput::TakeMix();
    }

    void Draw() {
        // The press is not followed by a release, so the finger stays down while the drawing sound
        // is listened to.
        Input::QueuePress({10, 10});
        Sounds::AddDrawSfx(SceneObject::Create("Pad")).Begin();
    }

    AudioMrg& manager = Sounds::AddManager(SceneObject::Create("Sound"));
    std::vector<float> limiterGains;
};

TEST_F(SoundsTest, TheMusicIsLongEvenAndVariedAndLoopsWithoutASeam) {
    const auto music = AudioClips::Find(AudioClipPath::bgm);
    EXPECT_GT(music->Length(), 60);
    // The two extra seconds carry the mix past the end of the clip and into its second round.
    const std::vector<Sample> mix = Listen(music->Length() + 2);

    // The music alone never reaches the limiter, even when the master has lifted it.
    EXPECT_THAT(limiterGains, testing::Each(1.0f));
    EXPECT_LT(Peak(mix), 0.75f * kCeiling);
    const auto levels = Loudnesses(mix, kSampleRate);
    EXPECT_THAT(levels, testing::Each(testing::AllOf(testing::Gt(-32), testing::Lt(-20))));

    // The music may begin some samples into the mix, so the seam is counted from the first sample
    // that is not silent. The stretch runs from a hundredth of a second before the seam to a
    // hundredth after it.
    const auto start =
        std::ranges::find_if(mix, [](Sample sample) { return sample != Sample(); }) - mix.begin();
    const auto seam = std::span(mix).subspan(start + music->SampleCount() - kTenth / 10, kTenth / 5);
    EXPECT_GT(Loudness(seam), -40);
    // Only the bell and the flute ring across the seam, so the samples just after it would show any break in
    // them; a new note starts a little later.
    EXPECT_LT(SharpestStep(seam.first(kTenth / 10 + 20)), 2 * SharpestStep(seam.first(kTenth / 10)));
}

TEST_F(SoundsTest, EveryEffectIsClearlyAudibleAndStartsAndEndsWithoutAClick) {
    // Turns the music off, so that the levels measured below are those of the effect alone.
    AudioMrg::ToggleMusic();
    for (const char* effect : kEffects) {
        SCOPED_TRACE(effect);
        manager.PlaySound(effect, false);
        const std::vector<Sample> mix = Listen(2.5f);
        // The loudest twentieth of a second counts, because an average over the 2.5 seconds would
        // be pulled down by the silence after a short effect.
        EXPECT_GT(std::ranges::max(Loudnesses(mix, kTenth / 2)), -26);
        EXPECT_THAT(limiterGains, testing::Each(1.0f));
        EXPECT_LT(Peak(mix), kCeiling);
        EXPECT_FALSE(manager.IsPlaying(effect));

        const auto clip = AudioClips::Find(effect);
        std::array<Sample, 2> edge;
        // Reads the first two samples and the last two; in a clip of 1000 samples these start at 0
        // and 998. A clip that began or ended away from zero would click.
        for (const int first : {0, clip->SampleCount() - 2}) {
            clip->Read(first, edge);
            EXPECT_LT(Peak(edge), 1e-4f);
        }
    }
    Draw();
    EXPECT_GT(Loudness(Listen(2)), -34);
}

TEST_F(SoundsTest, AllEffectsAtOnceOverTheMusicStayUnderTheCeiling) {
    Draw();
    for (int round = 0; round < 5; ++round) {
        for (const char* effect : kEffects) manager.PlaySound(effect, false);
        EXPECT_LE(Peak(Listen(2.3f)), kCeiling);
    }
    EXPECT_LT(SoundOutput::LoudestQueued(), 1);
}

TEST_F(SoundsTest, APileOfOneEffectIsTurnedDownInsteadOfClipped) {
    // The coins all start at the same moment and add up. A gain below one half shows that the
    // limiter took the pile down as a whole, where a single effect leaves it at 1.
    for (int coin = 0; coin < 30; ++coin) manager.PlaySound(Sounds::kCoin, false);
    EXPECT_LE(Peak(Listen(1)), kCeiling);
    EXPECT_LT(std::ranges::min(limiterGains), 0.5f);
}

TEST(SynthTest, AWrittenNoteSoundsAtItsPitchHoweverTheClipIsCutIntoBlocks) {
    const Synth::Instrument sine{.overtones = {{1, 1, 1}}};
    const Synth::Note note = Synth::Phrase(". | A5 - - -", 0.25f).at(0);
    const AudioClip clip = Synth::Score().Play(sine, note).Once(0);
    std::vector<Sample> whole(clip.SampleCount());
    clip.Read(0, whole);

    int cycles = 0;
    // Counts upward crossings of zero during exactly one second, so the count is the pitch in
    // hertz: 880 for A5. The window opens after a quarter of a second, the length given for a step
    // of the phrase.
    for (int i = kSampleRate / 4; i < kSampleRate * 5 / 4; ++i)
        cycles += whole[i].x <= 0 && whole[i + 1].x > 0;
    EXPECT_NEAR(cycles, 880, 1);
    // Eight semitones below the A at 440 Hz: 440 * 2^(-8/12) = 277.18.
    EXPECT_NEAR(Synth::Pitch("C#4"), 277.18f, 0.01f);

    std::array<Sample, 1> later;
    // A block of one sample from the middle must match the same sample of the full read, so a clip
    // may not depend on what was read before.
    clip.Read(30'001, later);
    EXPECT_THAT(later[0], IsNear(whole[30'001], 1e-5f));
}

}  // namespace
