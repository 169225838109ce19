/*
 * Watches the gap along z and, once it is too wide, casts a box down behind the player and slides
 * the rival onto the platform it hits.
 */
#include "race/ai_teleporter.h"

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kProbeHeight = 10000;
constexpr Vec3 kProbeHalfExtents{100, 300, 2.5f};  // Wide enough to find every lane.

}  // namespace

void AITeleporter::OnFirstFrame() {
    if (const Ref<SceneObject> tagged = Scenes::FindWithTag(playerTag)) player = tagged->Root();
}

void AITeleporter::OnFrame() {
    // The gap is signed, so a rival ahead of the player stays where it is.
    if (!player || player->Position().z - Object().Position().z <= maxDistanceToPlayer) return;
    const Vec3 landing = FindLanding();
    Tweens::CompleteAll(Object());
    Tweens::Move(Object(), landing, teleportDuration);
}

Vec3 AITeleporter::FindLanding() {
    const Vec3 own = Object().Position();
    const Vec3 above{player->Position().x, kProbeHeight, player->Position().z - closeDistanceToPlayer};
    const int hitCount = Physics::BoxCast({above, kDown}, kProbeHalfExtents, raycastHits, Physics::kUnlimited,
                                          platformLayerMask);
    // With no platform below, the move ends where it began, and later frames look again.
    if (hitCount == 0) return own;

    const Vec3 ground = raycastHits.front().point;
    return {own.x, ground.y + yOffsetToPlatform, ground.z};
}
