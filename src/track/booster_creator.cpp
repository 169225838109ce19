/*
 * Checks in each frame whether the player trails the rival by too much and, if so, drops a box
 * onto the track ahead and lays a booster where it hits. boosterAvailable blocks another until a
 * booster is collected or a cooldown routine ends.
 */
#include "track/booster_creator.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace {

/// The box that is dropped to find the track starts above anything on it, and spans every lane.
constexpr float kProbeHeight = 10000;
// Reaches 2.5 either way along z, so a drop at z 105 finds track between 102.5 and 107.5.
constexpr Vec3 kProbeHalfExtents{100, 300, 2.5f};

}  // namespace

void BoosterCreator::OnFirstFrame() {
    // Without a tagged object the rival stays empty, and no booster is laid.
    if (const Ref<SceneObject> tagged = Scenes::FindWithTag(enemyTag)) enemy = tagged->Root();
}

void BoosterCreator::OnFrame() {
    if (NeedsBooster()) LayBooster();
}

bool BoosterCreator::NeedsBooster() const {
    // With the default of 15, a player at z 100 gets help once the rival is past z 115.
    return enemy && enemy->Position().z - Object().Position().z > maxDistanceToPlayer && !boosterAvailable &&
           !wheelPlatform->Boosting();
}

void BoosterCreator::LayBooster() {
    Booster& booster = boosterTemplate.Instantiate({.position = BoosterPosition()});
    boosterAvailable = true;
    booster.OnCollected.Add(*this, [this] { boosterAvailable = false; });
    StartRoutine(ResetBoosterCooldown());
}

Vec3 BoosterCreator::BoosterPosition() const {
    const Vec3 player = Object().Position();
    const Ray drop{{player.x, kProbeHeight, player.z + boosterDistanceToPlayer}, kDown};
    std::array<RaycastHit, 10> raycastHits;
    if (Physics::BoxCast(drop, kProbeHalfExtents, raycastHits, Physics::kUnlimited, platformLayerMask) == 0) {
        // With no track under the box, the booster goes to the player's own position.
        return player;
    }
    const Vec3 surface = raycastHits.front().point;
    // Takes z from the hit and not from the drop, so that height and place belong to the same
    // point of the surface.
    return {player.x, surface.y + yOffsetToPlatform, surface.z};
}

Routine BoosterCreator::ResetBoosterCooldown() {
    co_await Seconds(boosterCooldown);
    boosterAvailable = false;
}
