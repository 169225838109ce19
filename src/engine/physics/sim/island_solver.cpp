/*
 * Joins dynamic bodies into a forest through live constraints and contacts with points, then
 * solves, moves and settles each awake tree as one island. Solve runs Gather, then SolveIsland and
 * TearOverloaded per awake island, and empties the island for the next call. The forest lives in
 * `parents`, indexed by each body's `island`, which Gather renumbers every time, so neither means
 * anything between calls. Torn joints are appended to `tornJoints`, which is not cleared here.
 */
#include "engine/physics/sim/island_solver.h"

#include "engine/physics/sim/link.h"

namespace Sim {
namespace {

constexpr int kLeastIterations = 16;
constexpr int kMostIterations = 48;

bool IsDynamic(const Body* body) {
    return body && body->IsDynamic();
}

// With 10 joints this gives 16 + 5 = 21 passes; from 64 joints on, the cap of 48 holds. The solver
// stops sooner once the residual falls to the threshold.
btContactSolverInfo SolverSettings(btScalar seconds, std::size_t jointCount) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    // A pull needs more passes to work its way along a longer chain.
    info.m_numIterations = std::min(kLeastIterations + static_cast<int>(jointCount) / 2, kMostIterations);
    info.m_leastSquaresResidualThreshold = 1e-8;
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are undone through real velocities, so that a jointed body comes along with the one pushed.
    info.m_splitImpulse = false;
    info.m_erp2 = kContactCorrection;
    // With a skin of 0.02 this leaves overlaps of up to 0.005 uncorrected.
    info.m_linearSlop = kSkin / 4;
    return info;
}

}  // namespace

void IslandSolver::Solve(std::map<PairKey, Contact>& contacts, btScalar seconds) {
    Gather(contacts);
    for (Island& island : islands) {
        if (!island.awake) continue;
        SolveIsland(island, seconds);
        // Comes after SolveIsland, which may put the bodies to sleep: releasing a link wakes them
        // again, and the other way round SetAsleep could undo that.
        TearOverloaded(island);
        island.bodies.clear();
        island.links.clear();
        island.manifolds.clear();
        island.awake = false;
    }
}

void IslandSolver::Gather(std::map<PairKey, Contact>& contacts) {
    const Space& space = Service<Space>();
    parents.clear();
    for (Body* body : space.Bodies()) {
        body->island = parents.size();
        parents.push_back(body->island);
    }
    islands.resize(parents.size());

    for (const Link* link : space.links) {
        if (link->constraint) Connect(link->first, link->second);
    }
    for (const auto& [key, contact] : contacts) {
        if (contact.HasPoints()) Connect(contact.firstBody, contact.secondBody);
    }
    // The awake marks must be complete before anything is handed out, because AwakeIslandOf
    // refuses an island that is not marked yet.
    for (const Body* body : space.Bodies()) {
        if (body->IsAwake()) islands[RootOf(body->island)].awake = true;
    }

    for (Body* body : space.Bodies()) {
        if (Island* island = AwakeIslandOf(body, nullptr)) island->bodies.push_back(body);
    }
    for (Link* link : space.links) {
        if (!link->constraint) continue;
        if (Island* island = AwakeIslandOf(link->first, link->second)) island->links.push_back(link);
    }
    for (auto& [key, contact] : contacts) {
        if (!contact.HasPoints()) continue;
        if (Island* island = AwakeIslandOf(contact.firstBody, contact.secondBody)) {
            island->manifolds.push_back(&contact.manifold);
        }
    }
}

void IslandSolver::Connect(const Body* a, const Body* b) {
    // Bodies that are not dynamic join nothing, so two stacks on one moving platform stay two
    // islands.
    if (IsDynamic(a) && IsDynamic(b)) parents[RootOf(a->island)] = RootOf(b->island);
}

// Each step hangs a node on its grandparent, so later walks are shorter: with 0 under 1 under 2
// under 3, RootOf(0) sets parents[0] to 2 and then goes on to 3.
std::size_t IslandSolver::RootOf(std::size_t index) {
    while (parents[index] != index) index = parents[index] = parents[parents[index]];
    return index;
}

IslandSolver::Island* IslandSolver::AwakeIslandOf(const Body* a, const Body* b) {
    // If both are dynamic either will do, as Connect has put them under one root.
    const Body* member = IsDynamic(a) ? a : b;
    if (!IsDynamic(member)) return nullptr;
    Island& island = islands[RootOf(member->island)];
    return island.awake ? &island : nullptr;
}

void IslandSolver::SolveIsland(Island& island, btScalar seconds) {
    rigids.clear();
    for (Body* body : island.bodies) rigids.push_back(&body->rigid);
    constraints.clear();
    for (const Link* link : island.links) constraints.push_back(link->constraint.get());

    if (!island.manifolds.empty() || !constraints.empty()) {
        const auto count = [](const auto& items) { return static_cast<int>(items.size()); };
        solver.solveGroup(rigids.data(), count(rigids), island.manifolds.data(), count(island.manifolds),
                          constraints.data(), count(constraints), SolverSettings(seconds, constraints.size()),
                          nullptr, nullptr);
    }

    for (Body* body : island.bodies) body->Move(seconds);
    // An island falls asleep as a whole, or not at all.
    const bool settled = std::ranges::all_of(island.bodies, &Body::IsSettled);
    for (Body* body : island.bodies) body->SetAsleep(settled);
}

void IslandSolver::TearOverloaded(const Island& island) {
    for (Link* link : island.links) {
        const std::optional<float> load = link->Overload();
        if (!load) continue;
        link->Release();
        tornJoints.push_back({link->joint, *load});
    }
}

}  // namespace Sim
