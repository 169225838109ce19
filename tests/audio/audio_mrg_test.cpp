/*
 * Listens to the mix, not just to the manager's fields, to check the music, the sound effects and
 * their saved switches. The fixture registers two quiet hums as clips, and each test then spawns a
 * manager with its own two mixer groups. Frames have to run between an action and most checks,
 * since playback and the reuse of sources advance with them.
 */
#include "audio/audio_mrg.h"
#include "audio/button_sound.h"
#include "engine/sound/audio_listener.h"
#include "engine/system/haptics.h"
#include "engine/system/preferences.h"
#include "sdk/desktop_sdks.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

class AudioMrgTest : public EngineTest {
protected:
    AudioMrgTest() : EngineTest({.sound = SoundMode::Loopback}) {
        AudioClips::Add("bgm", [] { return Hum(0.5f, 0.01f); });
        AudioClips::Add("click_btn", [] { return Hum(0.5f, 0.05f); });
    }

    static AudioMrg& AddManager() {
        auto& mixer = CreateAsset<AudioMixer>();
        auto& manager = Spawn<AudioMrg>();
        manager.musicMixer = mixer.AddGroup("MusicVolume");
        manager.soundMixer = mixer.AddGroup("SoundVolume");
        return manager;
    }

    // Discards the first 0.05 seconds, which may hold sound from before a change, and measures
    // only the next 0.05.
    float PeakHeard() {
        Run(0.05f);
        SoundOutput::TakeMix();
        Run(0.05f);
        return Peak(SoundOutput::TakeMix());
    }

    static std::size_t PooledSources() {
        return std::ranges::count_if(AudioMrg::instance->Object().Children(),
                                     [](const auto& child) { return child->Name() == "audio Source"; });
    }
};

TEST_F(AudioMrgTest, LoopsTheMusicAndItsSwitchesActOnTheMix) {
    AudioMrg& manager = AddManager();
    Run(2);
    // Two seconds outlast the half-second clip, so only a loop is still heard. Its peak of 0.01
    // comes out 5.62 times as high, a gain of 15 dB.
    EXPECT_NEAR(PeakHeard(), 0.0562f, 0.002f);

    AudioMrg::ToggleMusic();
    manager.PlaySound("click_btn", true);
    // With the music off the click is alone: 0.05 comes out as 0.5, a gain of 20 dB.
    EXPECT_NEAR(PeakHeard(), 0.5f, 0.002f);

    AudioMrg::ToggleSound();
    AudioMrg::ToggleVibrate(false);
    EXPECT_EQ(PeakHeard(), 0);
    // The default of -1 tells a stored 0 from a switch that was never saved.
    for (const char* key : {"isSoundActive", "isMusicActive", "isVibrateActive"}) {
        EXPECT_EQ(Preferences::GetInt(key, -1), 0) << key;
    }
}

TEST_F(AudioMrgTest, ANewManagerReadsTheSwitchesAndOnlyOneMeansOn) {
    AddManager().Object().Destroy();
    Step();
    Preferences::SetInt("isMusicActive", 0);
    Preferences::SetInt("isVibrateActive", 2);
    AudioMrg& manager = AddManager();

    EXPECT_EQ(AudioMrg::instance.Get(), &manager);
    EXPECT_TRUE(AudioMrg::isSoundActive);
    EXPECT_FALSE(AudioMrg::isVibrateActive);
    // The music is silenced in the mix, while its source goes on playing.
    EXPECT_EQ(PeakHeard(), 0);
    EXPECT_TRUE(Scenes::FindNamed("bgm")->Get<AudioSource>().IsPlaying());
}

TEST_F(AudioMrgTest, FinishedSourcesAreReusedOnceAFrameUnlessTheListenerIsPaused) {
    AudioMrg& manager = AddManager();
    // Even an unknown clip takes a source, and within one frame none is reused, so three calls
    // make three.
    for (int i = 0; i < 3; ++i) manager.PlaySound("no such clip", false);
    EXPECT_EQ(PooledSources(), 3);

    Step();
    for (int i = 0; i < 3; ++i) manager.PlayButtonClick();
    EXPECT_EQ(PooledSources(), 3);
    Step();
    // The three clicks are still sounding, so a fourth source is needed.
    manager.PlayButtonClick();
    EXPECT_EQ(PooledSources(), 4);

    Run(1);
    AudioListener::SetPaused(true);
    // The clicks have ended by now, but a paused listener keeps their sources from being reused.
    manager.PlayButtonClick();
    EXPECT_EQ(PooledSources(), 5);
    AudioListener::SetPaused(false);
    Step();
    manager.PlayButtonClick();
    EXPECT_EQ(PooledSources(), 5);
}

TEST_F(AudioMrgTest, StopsAClipOnEverySourceAndNothingElse) {
    AudioMrg& manager = AddManager();
    auto& sameClip = Spawn<AudioSource>();
    sameClip.clip = AudioClips::Find("click_btn");
    sameClip.Play();
    auto& oneShots = Spawn<AudioSource>();
    oneShots.PlayOneShot(AudioClips::Find("bgm"));
    manager.PlaySound("click_btn", true);
    EXPECT_TRUE(manager.IsPlaying("click_btn"));
    EXPECT_FALSE(manager.IsMute("click_btn"));

    manager.StopSound("click_btn");
    manager.StopSound("no such clip");
    EXPECT_FALSE(manager.IsPlaying("click_btn"));
    EXPECT_FALSE(sameClip.IsPlaying());
    EXPECT_TRUE(oneShots.IsPlaying());
}

TEST_F(AudioMrgTest, AButtonClicksAloudAndNeedsAManager) {
    auto& button = Spawn<ButtonSound>().Object().Add<Button>();
    Spawn<ButtonSound>();
    Step();
    button.OnClick.Raise();
    ExpectError("AudioMrg");

    const AudioMrg& manager = AddManager();
    button.OnClick.Raise();
    EXPECT_TRUE(manager.IsPlaying("click_btn"));
}

TEST_F(AudioMrgTest, ThePhoneVibratesThroughTheChannelWhileItsSwitchIsOn) {
    InstallDesktopSdks({}, {});
    Haptics::SetMotor([this](float, float) { heard.emplace_back("buzz"); });
    const AudioMrg& manager = AddManager();
    for (const bool on : {false, true}) {
        AudioMrg::ToggleVibrate(on);
        manager.PhoneShock();
        EXPECT_EQ(heard.size(), on ? 1 : 0);
    }
}

}  // namespace
