#pragma once

#include <array>
#include <span>

#include "engine/physics/physics.h"

/// Looks straight down from a vehicle in every physics step.
class RailFinder : public Component {
public:
    Ref<SceneObject> rayPos;
    LayerMask railRayLayer;

    bool HasHit() const { return raycastHitCount > 0; }
    int RaycastHitCount() const { return raycastHitCount; }
    /// The whole buffer: the first `RaycastHitCount` entries are current, the nearest first.
    std::span<const RaycastHit> Hits() const { return _hits; }
    /// These two are from the last cast that hit anything.
    RaycastHit FirstHit() const { return _firstHit; }
    RaycastHit LastHit() const { return _lastHit; }

private:
    void OnPhysicsStep() override;

    std::array<RaycastHit, 10> _hits;
    int raycastHitCount = 0;
    RaycastHit _firstHit;
    RaycastHit _lastHit;
};
