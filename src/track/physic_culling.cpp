/*
 * Compares z positions each frame and switches the body and its colliders together, with separate
 * reaches ahead of the player and behind.
 */
#include "track/physic_culling.h"

#include "engine/scene/scenes.h"

void PhysicCulling::OnCreate() {
    colliders = Object().FindAllInChildren<Collider>();
    player = Scenes::FindWithTag(playerTag);
}

void PhysicCulling::OnFrame() {
    if (Time::Now() < delay || !player) return;
    const float ahead = Object().Position().z - player->Position().z;
    // With the defaults, 10 ahead is live, since 10 < 15, but 6 behind is not, since 6 >= 5.
    const bool live = ahead >= 0 ? ahead < positiveDistTolerance : -ahead < negativeDistanceTolerance;
    if (body->IsKinematic() && !live) return;

    body->SetKinematic(!live);
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(live);
    }
}
