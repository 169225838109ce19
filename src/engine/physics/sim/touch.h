#pragma once

#include <optional>
#include <vector>

#include "engine/physics/sim/shape.h"

namespace Sim {

/// A place where a first solid comes nearest to a second.
struct Touch {
    btVector3 point;    ///< On the second.
    btVector3 normal;   ///< From the second towards the first.
    btScalar distance;  ///< Negative where they overlap.

    /// The same place, with the solids' roles exchanged.
    Touch Swapped() const { return {point + normal * distance, -normal, distance}; }
};

/// Appends the places where the solids are within `reach` of each other. Two boxes must overlap to have any.
void FindTouches(const Solid& a, const Solid& b, btScalar reach, std::vector<Touch>& touches);

/// The nearest place, if it is within `reach`.
std::optional<Touch> NearestTouch(const Solid& a, const Solid& b, btScalar reach);
std::optional<Touch> NearestTouch(const btVector3& point, const Solid& solid, btScalar reach);

/// Where `mover`, which is convex, first meets `target` on its way along `direction`. The touch's distance
/// is the way travelled.
std::optional<Touch> Sweep(const Solid& mover, const btVector3& direction, btScalar length,
                           const Solid& target);

/// The touch with a face of `box` through which `sphere`, whose centre is inside it, should leave: towards
/// `home`, the centre of its body, and upwards rather than into the box next door or out of the underside.
Touch WayOut(const Solid& sphere, const Solid& box, const btVector3& home);

}  // namespace Sim
