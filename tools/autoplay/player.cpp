#include "autoplay/player.h"

#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "engine/scene/scenes.h"
#include "track/level_parkour_generator.h"

namespace {

constexpr double kLeastSecondsBetweenDrawings = 1;
/// The player draws for a platform when it is this many units away.
constexpr float kForesight = 1.5f;

/// The shape for the platform at `z`. The track is looked up once a level, into `generator`: a search of the
/// whole scene costs more than a frame of some races.
Shape ShapeFor(Ref<Brendix::ParkourGeneration::LevelParkourGenerator>& generator, float z) {
    if (!generator) generator = Scenes::FindFirst<Brendix::ParkourGeneration::LevelParkourGenerator>();
    for (const auto& platform : generator->CenterPlatforms()) {
        if (z < platform->EndPoint().z) return PlatformDesignNamed(platform->Object().Name()).solution;
    }
    return Shape::Ring;
}

}  // namespace

void StrokePlayer::Play() {
    if (drawn == 0) startTime = Time::Now();
    const bool isDue = drawn == 0 || (period && Time::Now() - startTime >= drawn * *period);
    if (isDue) finger.Draw(strokes.at(drawn++ % strokes.size()));
}

void ScriptedPlayer::Play() {
    finger.Update();

    const double now = Time::Now();
    const float z = Assets().playerPosition.Value().z;
    if (!current) stuckWatch.Restart(z);
    const bool isStuck = stuckWatch.IsStuck(z);
    if (current && now - drawTime < kLeastSecondsBetweenDrawings) return;

    const Shape wanted = ShapeFor(generator, z + kForesight);
    if (wanted == current && !isStuck) return;
    finger.Draw(StrokeOf(wanted), kDrawingSeconds);
    current = wanted;
    drawTime = now;
    stuckWatch.RestartClock();
}

void ReactivePlayer::Play() {
    finger.Update();

    const float z = Assets().playerPosition.Value().z;
    if (!started) {
        finger.Draw(first, kDrawingSeconds);
        started = true;
        stuckWatch.Restart(z);
        return;
    }
    if (!stuckWatch.IsStuck(z)) return;
    finger.Draw(StrokeOf(ShapeFor(generator, z + kForesight)), kDrawingSeconds);
    stuckWatch.Restart(z);
}
