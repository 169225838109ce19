/*
 * Runs the whole game for a long time in two ways. One lets a seeded monkey play while event
 * handlers count what happens and checks stop the run on broken physics or a dead end. The other
 * takes a census of live things on the first level, plays many levels, and takes it again there,
 * so that growth between the two points to a leak.
 */
#include "autoplay/endurance.h"

#include <malloc.h>

#include "autoplay/monkey.h"
#include "autoplay/race_runner.h"
#include "content/game.h"
#include "content/game_assets.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
/// Far longer than a monkey needs to hit the button that leads on, from anywhere.
constexpr int kMostFramesWithoutALoad = 30000;
/// No bounce or hop goes near it.
constexpr float kOrbit = 60;

void RequireSoundBodies() {
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) {
        // Comes before the height check because a NaN height fails that comparison too and would
        // be reported as an orbit.
        const bool finite =
            IsFinite(body->Position()) && IsFinite(body->Rotation()) && IsFinite(body->Velocity());
        Require(finite, "{} is no longer finite", body->DebugName());
        Require(body->Position().y < kOrbit, "{} has gone into orbit", body->DebugName());
    }
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Adds the bytes in use in the malloc arenas to those in blocks that were mapped on their own,
    // which the first number leaves out.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

Census TakeCensus() {
    return {.objects = Tracked::LiveCount(),
            .bodies = Scenes::FindAll<RigidBody>(Search::All).size(),
            .tweens = Tweens::LiveCount(),
            .loadHandles = LoadOperation::HeldCount(),
            .glObjects = Graphics::Stats().liveObjects};
}

}  // namespace

MonkeyTally LetMonkeyPlay(Engine& engine, int seed, int frames) {
    StartGame({.channelFile = EXAMPLE_CHANNEL});
    // Seeds from 0 up spread over levels 1 to 100: seed 250 starts at level 51.
    StartAtLevel(1 + seed % 100);

    MonkeyTally tally;
    int framesSinceLoad = 0;
    const Tracked listener;
    GameAssets& assets = Assets();
    assets.trackLaid.Add(listener, [&] {
        ++tally.levelsLoaded;
        framesSinceLoad = 0;
    });
    assets.drawEnded.Add(listener, [&] { ++tally.drawings; });
    assets.gameStateEvents.OnWin.Add(listener, [&] { ++tally.wins; });
    assets.gameStateEvents.OnGameOver.Add(listener, [&] { ++tally.losses; });

    Monkey monkey(seed);
    Random pace(seed);
    for (int frame = 0; frame < frames; ++frame) {
        monkey.Play();
        // About one frame in 200 gets a random length of up to 0.3 s, like a hitch. The lengths
        // have their own generator, so the monkey's choices do not shift them.
        engine.Step(pace.Int(0, 200) == 0 ? pace.Float(0, 0.3f) : kFrameSeconds);
        if (frame % 30 == 0) RequireSoundBodies();
        Require(++framesSinceLoad < kMostFramesWithoutALoad, "the monkey found no way on by frame {}", frame);
    }
    return tally;
}

Wear LoadAndDraw(Engine& engine, int levels, int drawingsPerLevel) {
    StartGame();
    RaceRunner runner([&] { engine.Step(kFrameSeconds); });
    runner.WaitForTrack();

    BrendixCore::LevelSystem& levelSystem = Assets().levelSystem;
    const auto playLevels = [&](int count) {
        for (int level = 0; level < count; ++level) {
            levelSystem.LoadNextLevel(false);
            runner.WaitForTrack();
            for (int drawing = 0; drawing < drawingsPerLevel; ++drawing) {
                Finger().Draw(StrokeOf(drawing % 2 == 0 ? Shape::Ring : Shape::Stick));
                runner.Wait(0.2f);
            }
            Graphics::CaptureScreen();
        }
    };
    const auto visitFirstLevel = [&] {
        runner.Wait(1);
        levelSystem.LoadLevel(1, false);
        runner.WaitForTrack();
        runner.Wait(2);
        Graphics::CaptureScreen();
        return TakeCensus();
    };

    // Pools and caches fill up during the first levels, and that is no leak.
    playLevels(std::max(2, levels / 10));
    // Members are initialised in order, so the heap is measured after the visit, as it is at the
    // end.
    Wear wear{.before = visitFirstLevel(), .heapMegabytesBefore = HeapMegabytes()};
    // The visit went back to level 1. Setting the number here makes the measured run go on from
    // the highest level instead.
    levelSystem.SetCurrentLevelNumber(levelSystem.HighestLevelNumber());
    playLevels(levels);
    wear.after = visitFirstLevel();
    wear.heapMegabytesAfter = HeapMegabytes();
    return wear;
}
