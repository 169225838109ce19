/*
 * Sets its objects' active state every frame from the distance in z alone.
 */
#include "track/platform_culling.h"

#include "engine/scene/scenes.h"

void PlatformCulling::OnFirstFrame() {
    player = Scenes::FindWithTag(playerTag);
    ToggleObjects();
}

void PlatformCulling::OnFrame() {
    ToggleObjects();
}

void PlatformCulling::ToggleObjects() const {
    // Without a player nothing counts as near, and the objects are switched off.
    const bool isNear =
        player && std::abs(player->Position().z - Object().Position().z) < distanceToActivate.Value();
    for (const Ref<SceneObject>& toggled : objectsToToggle) {
        if (toggled) toggled->SetActive(isNear);
    }
}
