/*
 * Checks by volume and by ear how the drawing sound fades in, runs on from clip to clip and fades
 * out, first through `DrawSfx` itself and then through the gate that starts and stops it.
 */
#include "audio/draw_sfx.h"
#include "audio/draw_sfx_gate.h"
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace {

class DrawSfxTest : public EngineTest {
protected:
    DrawSfxTest() : EngineTest({.sound = SoundMode::Loopback}) {
        sfx.audioSource = source;
        sfx.clips = {std::make_shared<AudioClip>(Hum(0.5f, 0.1f))};
        gate.sfx = sfx;
    }

    AudioSource& source = Spawn<AudioSource>();
    DrawSfx& sfx = Spawn<DrawSfx>();
    DrawSfxGate& gate = Spawn<DrawSfxGate>();
};

TEST_F(DrawSfxTest, FadesInAndPlaysAllItsClipsBackToBackInGameTime) {
    sfx.clips.push_back(std::make_shared<AudioClip>(Hum(0.5f, 0.5f)));
    sfx.StartPlaying();
    EXPECT_EQ(source.volume, 0);
    Run(0.4f);
    EXPECT_FLOAT_EQ(source.volume, 0.7f);

    SoundOutput::TakeMix();
    int loud = 0;
    // At volume 0.7 the clips peak at 0.07 and 0.35. Each window must hold one of them, so there
    // is no gap, and the 0.3 limit counts the loud ones, so both must turn up.
    for (int i = 0; i < 100; ++i) {
        Run(0.1f);
        const float peak = Peak(SoundOutput::TakeMix());
        ASSERT_GT(peak, 0.06f);
        loud += peak > 0.3f ? 1 : 0;
    }
    EXPECT_GT(loud, 10);
    EXPECT_LT(loud, 90);

    // The current clip still ends in real time, but with game time stopped no other follows it.
    Time::SetScale(0);
    Run(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(DrawSfxTest, AStopFadesFromFullVolumeAndThenCutsTheClip) {
    sfx.StartPlaying();
    Run(0.1f);
    sfx.StopPlaying();
    EXPECT_EQ(source.volume, 0.7f);
    Run(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1f);
    EXPECT_EQ(source.volume, 0);
    EXPECT_FALSE(RunUntil([&] { return source.IsPlaying(); }, 1));
}

TEST_F(DrawSfxTest, ANewStrokeCancelsTheFadeOut) {
    sfx.StartPlaying();
    Run(0.35f);
    sfx.StopPlaying();
    Run(0.1f);
    sfx.StartPlaying();
    // Long enough for the earlier fade-out to have cut the clip, had it gone on.
    Run(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.7f);
}

TEST_F(DrawSfxTest, NoClipsIsAnError) {
    sfx.clips.clear();
    EXPECT_THROW(sfx.StartPlaying(), Error);
}

TEST_F(DrawSfxTest, TheGateSoundsOnceForAStrokeAndStopsWhenThePointerLetsGo) {
    Input::QueuePress({10, 10});
    Step();
    gate.Begin();
    gate.Begin();
    Run(0.45f);
    EXPECT_NEAR(Peak(SoundOutput::TakeMix()), 0.07f, 0.002f);

    Input::QueueRelease({10, 10});
    Run(0.2f);
    // A fresh stop would jump back to 0.7 first, so `End` must leave the running fade alone.
    const float fading = source.volume;
    gate.End();
    EXPECT_EQ(source.volume, fading);
    Run(1);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
