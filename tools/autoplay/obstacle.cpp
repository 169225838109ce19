/*
 * Finds the next thing in the player's way by comparing world boxes of colliders with the
 * vehicle's hull. ObstacleAhead takes the ground height by a ray, gathers the player's platform
 * and the next, and keeps the nearest solid piece that rises clearly. It needs a tagged player and
 * a generated track, and throws without them.
 */
#include "autoplay/obstacle.h"

#include "content/game_assets.h"
#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "track/level_parkour_generator.h"

namespace {

/// Of the top of a piece over the ground, for it to count as standing in the way: the bumps and ridges that
/// any shape rolls over stay below it, and the lowest wall rises 0.5.
constexpr float kClearlyAbove = 0.3f;

SceneObject& PlayerRoot() {
    const Ref<SceneObject> player = Scenes::FindWithTag(Tag::kPlayer);
    Require(player, "there is no player's vehicle");
    return *player;
}

float HullRadius() {
    return PlayerRoot().Get<SphereCollider>().Radius();
}

/// The player's platform and the next one.
std::vector<Ref<Brendix::ParkourGeneration::Platform>> PlatformsAround(float z) {
    const auto generator = Scenes::FindFirst<Brendix::ParkourGeneration::LevelParkourGenerator>();
    Require(generator, "there is no track");
    const auto& platforms = generator->CenterPlatforms();
    // The first platform that ends beyond z is the player's, which relies on their order along the
    // track. On the last platform the range holds just that one, and past its end the result is
    // empty.
    for (std::size_t i = 0; i < platforms.size(); ++i) {
        if (z < platforms[i]->EndPoint().z) {
            return {platforms.begin() + static_cast<std::ptrdiff_t>(i),
                    platforms.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, platforms.size()))};
        }
    }
    return {};
}

bool IsSolidScenery(const Collider& collider) {
    const int layer = collider.Object().Layer();
    return !collider.IsTrigger() && collider.Enabled() && !collider.Body() &&
           (layer == Layer::kPlatform || layer == Layer::kObstacle);
}

}  // namespace

std::optional<Obstacle> ObstacleAhead() {
    const Vec3 hull = PlayerRoot().Position();
    // With no ground below, the underside of the hull serves as the ground level.
    const float ground = GroundBelow(hull).value_or(hull.y - HullRadius());

    std::optional<Obstacle> nearest;
    for (const auto& platform : PlatformsAround(hull.z)) {
        for (const Ref<Collider>& collider : platform->Object().FindAllInChildren<Collider>()) {
            const Bounds bounds = WorldBounds(*collider);
            const bool isAhead = !bounds.IsEmpty() && bounds.min.z > hull.z;
            // With the ground at 0, a bump with its top at 0.25 is passed over and a wall of 0.5
            // counts. Colliders other than boxes have empty bounds and drop out here.
            if (!IsSolidScenery(*collider) || !isAhead || bounds.max.y < ground + kClearlyAbove) continue;
            if (nearest && nearest->nearFace <= bounds.min.z) continue;
            nearest = Obstacle{.platform = platform->Object().Name(),
                               .piece = collider->Object().Name(),
                               .nearFace = bounds.min.z,
                               .bottom = std::max(bounds.min.y - ground, 0.0f),
                               .top = bounds.max.y - ground};
        }
    }
    return nearest;
}

float ClearingZ(const Obstacle& obstacle) {
    // A near face at z 10 and a radius of 0.5 give 10.5, where the back of the hull is level with
    // the face.
    return obstacle.nearFace + HullRadius();
}

Bounds WorldBounds(const Collider& collider) {
    const auto* box = dynamic_cast<const BoxCollider*>(&collider);
    if (!box) return {};
    const Vec3 center = box->Center();
    const Vec3 half = box->Size() / 2.0f;
    return Bounds{center - half, center + half}.Transformed(collider.Object().LocalToWorld());
}

std::optional<float> GroundBelow(Vec3 point) {
    constexpr int kMostHits = 16;
    std::array<RaycastHit, kMostHits> hits;
    const int count = Physics::Raycast({point, kDown}, hits, Physics::kUnlimited, {Layer::kPlatform});
    // Takes the first hit that is no trigger, which relies on the hits being sorted from near to
    // far.
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider->IsTrigger()) return hits[i].point.y;
    }
    return std::nullopt;
}
