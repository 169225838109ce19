#include "autoplay/player.h"

#include "content/game_assets.h"
#include "content/platforms/platform_catalog.h"
#include "engine/scene/scenes.h"
#include "track/level_parkour_generator.h"

namespace {

constexpr float kDrawingSeconds = 0.3f;
constexpr double kLeastSecondsBetweenDrawings = 1;
/// The player draws for a platform when it is this many units away.
constexpr float kForesight = 1.5f;
/// Less headway than this, for this long, counts as stuck.
constexpr float kHeadway = 0.75f;
constexpr double kPatience = 1.5;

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
    if (!current || z > furthestZ + kHeadway) {
        furthestZ = z;
        progressTime = now;
    }
    if (current && now - drawTime < kLeastSecondsBetweenDrawings) return;

    const Shape wanted = ShapeFor(generator, z + kForesight);
    if (wanted == current && now - progressTime < kPatience) return;
    finger.Draw(StrokeOf(wanted), kDrawingSeconds);
    current = wanted;
    drawTime = progressTime = now;
}

void ReactivePlayer::Play() {
    finger.Update();

    const double now = Time::Now();
    const float z = Assets().playerPosition.Value().z;
    if (!started) {
        finger.Draw(first, kDrawingSeconds);
        started = true;
        furthestZ = z;
        progressTime = now;
        return;
    }
    if (z > furthestZ + kHeadway) {
        furthestZ = z;
        progressTime = now;
    }
    if (now - progressTime < kPatience) return;
    finger.Draw(StrokeOf(ShapeFor(generator, z + kForesight)), kDrawingSeconds);
    furthestZ = z;
    progressTime = now;
}
