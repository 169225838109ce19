#pragma once

#include <array>
#include <span>

#include "engine/physics/physics.h"

/// Sweeps a sphere ahead of its object in every physics step, and keeps what it met.
class PlatformFinder : public Component {
public:
    LayerMask targetLayerMask;
    Vec3 searchOffset{0, 0, 5};  ///< The direction and length of the sweep, in world axes.
    bool enableSearch = true;
    float searchRadius = 10;
    Event<SceneObject&> OnPlatformChanged;  ///< With the new first target.

    /// The nearest object of the last sweep that met any.
    Ref<SceneObject> FirstTarget() const { return firstTarget; }
    /// The hits of the last sweep.
    std::span<const RaycastHit> Targets() const { return std::span(raycastResult).first(hitCount); }
    bool HasTarget() const { return hitCount > 0; }

    std::span<const RaycastHit> SearchForTargets();

protected:
    void OnPhysicsStep() override;

private:
    Ref<SceneObject> firstTarget;
    std::array<RaycastHit, 10> raycastResult;
    int hitCount = 0;
};
