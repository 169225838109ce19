/*
 * Seeds a generator with the level number and gives each object a point not yet taken.
 */
#include "track/platform_random_placer.h"

#include "engine/core/random.h"

void PlatformRandomPlacer::OnCreate() {
    // Drawn points are erased from this copy, so the configured list stays whole.
    std::vector<Ref<SceneObject>> availablePoints = points;
    Random random(levelSystem->CurrentLevelNumber());
    for (const Ref<SceneObject>& placed : objects) {
        if (availablePoints.empty()) return;
        const auto point = availablePoints.begin() + random.Int(0, static_cast<int>(availablePoints.size()));
        placed->SetPosition((*point)->Position());
        availablePoints.erase(point);
    }
}
