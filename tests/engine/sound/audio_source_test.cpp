/*
 * Plays hums through one AudioSource and judges them by whether it still plays and by the samples
 * taken back from the loopback output. With every volume at full, one hum peaks at 0.05, and the
 * expected levels are multiples of that. The timing tests run in silent mode too, where only the
 * clock can end a sound.
 */
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

class SoundTest : public EngineTest {
protected:
    explicit SoundTest(SoundMode mode = SoundMode::Loopback) : EngineTest({.sound = mode}) {
        source.clip = std::make_shared<AudioClip>(Hum(1));
    }

    std::vector<Sample> Listen(float seconds) {
        // Throws away what was mixed earlier, so that the result covers these seconds alone.
        SoundOutput::TakeMix();
        Run(seconds);
        return SoundOutput::TakeMix();
    }

    /// The peak of the mix once a change of level has had time to settle.
    float SettledPeak() {
        Run(0.1f);
        return Peak(Listen(0.1f));
    }

    // Spawned before the constructor's body runs, which already gives it a clip.
    AudioSource& source = Spawn<AudioSource>();
};

/// What must be the same whether or not anything is heard.
class SoundTimingTest : public SoundTest, public testing::WithParamInterface<SoundMode> {
protected:
    SoundTimingTest() : SoundTest(GetParam()) {}

    // Allows 0.05 s either way: still playing just before the end, finished just after it.
    void ExpectToEndIn(float seconds) {
        Run(seconds - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        Run(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
};
INSTANTIATE_TEST_SUITE_P(Modes, SoundTimingTest, testing::Values(SoundMode::Silent, SoundMode::Loopback));

TEST_P(SoundTimingTest, ClipsAndOneShotsLastTheirLengthInRealTime) {
    // Game time stands still, so a sound timed by it would never end.
    Time::SetScale(0);
    source.Play();
    ExpectToEndIn(1);

    source.PlayOneShot(source.clip);
    // Ends after 0.2 s, but the source counts as playing until the longer one-shot is over.
    source.PlayOneShot(std::make_shared<AudioClip>(Hum(0.2f)));
    ExpectToEndIn(1);
}

TEST_P(SoundTimingTest, APausedListenerHoldsEverySourceInItsPlace) {
    source.Play();
    Run(0.4f);
    AudioListener::SetPaused(true);
    EXPECT_EQ(SettledPeak(), 0);
    Run(2);
    AudioListener::SetPaused(false);
    // Only the 0.4 s before the pause count, which leaves 0.6 s of the one-second clip.
    ExpectToEndIn(0.6f);
}

TEST_P(SoundTimingTest, ALoopPlaysUntilItsObjectIsDeactivated) {
    source.loop = true;
    source.Play();
    Run(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(SoundTest, TheMixMultipliesSourceGroupAndListener) {
    AudioMixer& mixer = CreateAsset<AudioMixer>();
    source.output = mixer.AddGroup("Effects");
    mixer.AddGroup("Music");
    mixer.SetDecibels("Music", -80);
    source.loop = true;
    source.Play();
    EXPECT_NEAR(SettledPeak(), 0.05f, 0.002f);

    // 20 dB is a factor of 10, from 0.05 to 0.5; the source's 0.5 and the listener's 0.4 then
    // bring it to 0.1.
    mixer.SetDecibels("Effects", 20);
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.002f);
    source.volume = 0.5f;
    AudioListener::SetVolume(0.4f);
    EXPECT_NEAR(SettledPeak(), 0.1f, 0.002f);

    source.mute = true;
    EXPECT_EQ(SettledPeak(), 0);
    source.mute = false;
    mixer.SetDecibels("Effects", -80);
    EXPECT_EQ(SettledPeak(), 0);
    EXPECT_THROW(mixer.SetDecibels("Speech", 0), Error);
}

TEST_F(SoundTest, OneShotsAddUpAndEndWithTheirSource) {
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_NEAR(SettledPeak(), 0.1f, 0.002f);
    source.Object().Destroy();
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(SoundTest, ALoopHasNoGapAtItsSeamNorInAStallAndReturnsAfterALongOne) {
    // So short that one second crosses the seam 14 times.
    source.clip = std::make_shared<AudioClip>(Hum(0.07f));
    source.loop = true;
    source.Play();
    Run(1);
    // A single long frame stands for the stall. The mix is taken only after it, without Listen,
    // which would drop the part under test.
    engine->Step(1.1f);
    Run(1);
    EXPECT_LT(SharpestStep(SoundOutput::TakeMix()), 0.002f);

    engine->Step(5);
    EXPECT_NEAR(SettledPeak(), 0.05f, 0.002f);
}

TEST_F(SoundTest, MoreSoundsThanVoicesAreLimitedAndStillEnd) {
    // Unlimited, 500 hums in step at 0.05 each would peak at 25.
    for (int i = 0; i < 500; ++i) source.PlayOneShot(source.clip);
    const float peak = Peak(Listen(1.1f));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.001f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, TheLibraryMakesAClipOnceAndOnlyWhenAsked) {
    int made = 0;
    AudioClips::Add("hum", [&] { return ++made, Hum(1); });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(AudioClips::Find("hum"), AudioClips::Find("hum"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(AudioClips::Find("buzz"), nullptr);
}

TEST(SoundDeviceTest, WithNoDeviceTheGameRunsSilentAndSaysSoInOneLine) {
    // The drivers are chosen once in a process, so this needs a new one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the death test's child process, so the changed environment does not reach other
    // tests. Ten frames of 0.1 s outlast the 0.5 s clip, and exit code 0 means that it ended
    // without a device.
    const auto play = [] {
        setenv("SDL_AUDIODRIVER", "none-such", 1);
        Engine engine({.sound = SoundMode::Device});
        auto& source = SceneObject::Create("Source").Add<AudioSource>();
        source.PlayOneShot(std::make_shared<AudioClip>(Hum(0.5f)));
        for (int frame = 0; frame < 10; ++frame) engine.Step(0.1f);
        return source.IsPlaying() ? 1 : 0;
    };
    EXPECT_EXIT(std::exit(play()), testing::ExitedWithCode(0), "^[^\n]*runs silent\n$");
}

}  // namespace
