#pragma once

#include "engine/physics/sim/report.h"
#include "engine/physics/sim/space.h"
#include "engine/physics/sim/touch.h"

namespace Sim {

/// The share of an overlap that the solver undoes in each solve.
inline constexpr btScalar kContactCorrection = 0.2;

/// Two solid parts that touch or are about to, and the points at which the solver holds them apart.
class Contact {
public:
    Contact(Part& first, Part& second);

    /// Takes a fresh touch between `part`, which is one of the two, and the other.
    void Add(const Part& part, const Touch& touch);
    /// Readies the points for a solve of `seconds`, or drops them if no fresh touch has come.
    void Prepare(btScalar seconds);
    /// Takes note of whether the solve found the two touching.
    void Observe();
    /// Adds what happened in the step to `reports`, and says whether the contact is worth keeping.
    bool Conclude(std::vector<Report>& reports);

    bool HasPoints() const { return manifold.getNumContacts() > 0; }

    btPersistentManifold manifold;
    /// None for scenery. Only to be used while there are points.
    Body* firstBody = nullptr;
    Body* secondBody = nullptr;

private:
    void BeginUpdate();
    bool IsAsleep() const;

    Ref<Collider> first;
    Ref<Collider> second;
    std::uint64_t revisions = 0;
    btScalar carriedImpulse = 0;
    btVector3 meetingVelocity = kZero;
    bool updated = false;
    bool wasTouching = false;
    std::vector<ContactPoint> touched;  ///< In this step.
};

/// How fast the point of `second` moves against that of `first`; none stands for the scenery.
btVector3 RelativeVelocity(const Body* first, const Body* second, const btVector3& point);

}  // namespace Sim
