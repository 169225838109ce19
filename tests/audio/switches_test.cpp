/*
 * Counts motor pulses to check that haptic triggers are held back by a minimum interval and by
 * their switch, and checks that both the sound and the haptic switch live in the preferences.
 */
#include "audio/haptic_system.h"
#include "audio/sound_system.h"
#include "engine/system/application.h"
#include "support/engine_test.h"

namespace {

class SwitchesTest : public EngineTest {
protected:
    SwitchesTest() {
        Haptics::SetMotor([this](float, float) { ++pulses; });
    }

    bool VibratesAfter(float seconds) {
        Run(seconds);
        const int before = pulses;
        haptics.TriggerLightImpact();
        return pulses > before;
    }

    HapticSystem& haptics = CreateAsset<HapticSystem>();
    int pulses = 0;
};

TEST_F(SwitchesTest, GoStraightThroughThePreferences) {
    auto& sounds = CreateAsset<Brendix::Sounds::SoundSystem>();
    EXPECT_TRUE(sounds.SoundsActive());
    EXPECT_TRUE(haptics.HapticsActive());

    // Only 1 means on: 2 reads as off, and toggling it gives 1.
    Preferences::SetInt("Sounds_Active", 2);
    EXPECT_FALSE(sounds.SoundsActive());
    sounds.ToggleSoundsActive();
    haptics.SetHapticsActive(false);
    EXPECT_EQ(Preferences::GetInt("Sounds_Active"), 1);
    EXPECT_EQ(Preferences::GetInt("Haptics_Active", -1), 0);
}

TEST_F(SwitchesTest, HapticsKeepThePlatformsIntervalInGameTime) {
    // A sixteenth is exact in binary, so the summed frame times have no rounding error at the
    // limits.
    frameSeconds = 1.0f / 16;
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_FALSE(VibratesAfter(0.5f));
    EXPECT_TRUE(VibratesAfter(0.125f));
    EXPECT_FALSE(VibratesAfter(0.375f));
    // A refused trigger does not restart the wait: 0.375 and 0.375 add up to 0.75, which is
    // enough.
    EXPECT_TRUE(VibratesAfter(0.375f));

    Application::SetPlatform(RuntimePlatform::Other);
    EXPECT_FALSE(VibratesAfter(0.0625f));
    EXPECT_TRUE(VibratesAfter(0.0625f));
    Time::SetScale(0);
    EXPECT_FALSE(VibratesAfter(1));
}

TEST_F(SwitchesTest, OnlyTheDefaultTriggerIgnoresTheSwitch) {
    haptics.SetHapticsActive(false);
    EXPECT_FALSE(VibratesAfter(1));
    haptics.TriggerVibrate();
    EXPECT_EQ(pulses, 0);
    haptics.TriggerDefault();
    EXPECT_EQ(pulses, 1);
}

}  // namespace
