#pragma once

#include "engine/physics/contact_listener.h"

namespace Sim {

/// News of a pair of colliders, kept until the step is over and listeners may change the scene.
struct Report {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Enter;
    bool overlap = false;
    Ref<Collider> first;
    Ref<Collider> second;
    std::vector<ContactPoint> contacts;  ///< As the first sees them.
    Vec3 relativeVelocity;               ///< Likewise.

    /// Tells both sides.
    void Deliver() const;
};

}  // namespace Sim
