/*
 * Lays test tracks in a headless game and measures the live scene: the gap between a roof and the
 * ground under it, and the span of the wheel once rails are drawn on it. RoofedTracks starts a new
 * game for each design it picks, and LeastRoom then searches that game's scene. RailGauge keeps
 * one game for all its strokes, so a later stroke is drawn in the state that the earlier ones
 * left.
 */
#include "roof_room.h"

#include "autoplay/obstacle.h"
#include "content/game.h"
#include "content/layers.h"
#include "content/platforms/platform_catalog.h"
#include "figures.h"
#include "race/rail_holder.h"
#include "track/level_parkour_generator.h"

namespace {

/// Long enough for the new rails to have come on and the hop to have passed, in game seconds.
constexpr float kSettlingSeconds = 0.5f;
constexpr int kDegreesPerTurn = 360;

/// The least room under the roofs of the player's lane; none if it has no roof.
std::optional<float> LeastRoom() {
    std::optional<float> least;
    const auto generator = Scenes::FindFirst<Brendix::ParkourGeneration::LevelParkourGenerator>();
    for (const auto& platform : generator->CenterPlatforms()) {
        for (const Ref<Collider>& collider : platform->Object().FindAllInChildren<Collider>()) {
            if (collider->Object().Name() != "Roof" || collider->Object().Layer() != Layer::kObstacle)
                continue;
            const Bounds bounds = WorldBounds(*collider);
            // Looks down from the middle of the roof's underside, so one point stands for the
            // whole roof.
            const std::optional<float> ground =
                GroundBelow({bounds.Center().x, bounds.min.y, bounds.Center().z});
            // A roof with no ground below its middle is left out. If that goes for all of them,
            // the result is none, just as without a roof.
            if (!ground) continue;
            const float room = bounds.min.y - *ground;
            least = std::min(least.value_or(room), room);
        }
    }
    return least;
}

bool AsksForASmallShape(const PlatformDesign& design) {
    return design.solution == Shape::Ring || design.solution == Shape::Prongs;
}

}  // namespace

std::vector<RoofedTrack> RoofedTracks() {
    std::vector<RoofedTrack> tracks;
    const auto designs = PlatformDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (!AsksForASmallShape(designs[i])) continue;
        // Tracks count from 1, so the design at index 0 is track 1.
        const int track = static_cast<int>(i) + 1;
        // Has to be alive while LeastRoom runs, because that searches the scene of the running
        // game.
        const HeadlessTrack game(track);
        if (const std::optional<float> room = LeastRoom()) tracks.push_back({track, *room});
    }
    return tracks;
}

// The engine is declared before the runner, so it exists by the time a step can be asked for. The
// lambda holds `this`, so the object must stay where it was built.
HeadlessTrack::HeadlessTrack(int track) : runner([this] { engine.Step(kFrameSeconds); }) {
    StartGame();
    StartAtLevel(1, track);
    runner.WaitForTrack();
}

float RailGauge::RollingHeight(const Stroke& stroke) {
    Finger().Draw(stroke);
    game.runner.Wait(kSettlingSeconds);

    SceneObject& vehicle = *Scenes::FindWithTag(Tag::kPlayer);
    SceneObject& wheel = vehicle.Child("Wheel");
    const float hullRadius = vehicle.Get<SphereCollider>().Radius();
    // Each rail piece as a disc in the wheel's plane, about the hub.
    std::vector<std::pair<Vec2, float>> discs;
    for (const Ref<Collider>& collider : wheel.Get<RailHolder>().GetColliders()) {
        const auto* sphere = dynamic_cast<const SphereCollider*>(collider.Get());
        if (!sphere) continue;
        const Vec3 offset = sphere->Object().ToWorld(sphere->Center()) - wheel.Position();
        discs.emplace_back(Vec2(offset.z, offset.y), sphere->Radius() * sphere->Object().WorldScale().x);
    }

    float most = 2 * hullRadius;
    for (int degrees = 0; degrees < kDegreesPerTurn; ++degrees) {
        // Turns the up direction instead of the wheel: the height along it is what the wheel would
        // take at that angle.
        const Vec2 up = OnCircle(static_cast<float>(degrees));
        // The hull is the least extent either way. With a hull radius of 0.5 and one disc of
        // radius 0.1 centred 1 along `up`, top is 1.1, bottom stays -0.5, and the height is 1.6.
        float top = hullRadius;
        float bottom = -hullRadius;
        for (const auto& [centre, radius] : discs) {
            top = std::max(top, glm::dot(centre, up) + radius);
            bottom = std::min(bottom, glm::dot(centre, up) - radius);
        }
        most = std::max(most, top - bottom);
    }
    return most;
}
