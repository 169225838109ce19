#pragma once

#include <map>

#include "engine/physics/joint.h"
#include "engine/physics/sim/contact.h"

namespace Sim {

/// Solves each island on its own: a group of dynamic bodies that contacts and joints connect. So one vehicle
/// never alters the other's run, a long rope gets more work than a wheel, and what is at rest gets none.
class IslandSolver {
public:
    struct TornJoint {
        Ref<Joint> joint;
        float load = 0;
    };

    /// Moves the islands in which a body is awake on by `seconds`.
    void Solve(std::map<PairKey, Contact>& contacts, btScalar seconds);

    std::vector<TornJoint> tornJoints;

private:
    struct Island {
        std::vector<Body*> bodies;
        std::vector<Link*> links;
        std::vector<btPersistentManifold*> manifolds;
        bool awake = false;
    };

    void Gather(std::map<PairKey, Contact>& contacts);
    void Connect(const Body* a, const Body* b);
    std::size_t RootOf(std::size_t index);
    Island* AwakeIslandOf(const Body* a, const Body* b);
    void SolveIsland(Island& island, btScalar seconds);
    void TearOverloaded(const Island& island);

    btSequentialImpulseConstraintSolver solver;
    std::vector<std::size_t> parents;  ///< The forest that joins the bodies, by their `island`.
    std::vector<Island> islands;       ///< By their root in that forest.
    std::vector<btCollisionObject*> rigids;
    std::vector<btTypedConstraint*> constraints;
};

}  // namespace Sim
