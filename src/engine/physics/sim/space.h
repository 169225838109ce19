#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/service.h"
#include "engine/physics/sim/body.h"
#include "engine/physics/sim/bounds_tree.h"

namespace Sim {

/// Solids nearer than this count as touching.
inline constexpr btScalar kSkin = 0.02;

/// How much farther than its bounds a body may move before the search tree takes note.
inline constexpr btScalar kBodySlack = 0.1;

/// Which parts a search is for.
enum class Seek { All, Solids, Triggers };

/// Everything that takes part in the physics, and where it is. Changes to the scene are only noted as they
/// happen; `Sync` catches up with all of them at once.
class Space {
public:
    std::uint64_t NextSerial() { return ++lastSerial; }

    void QueueRefresh(Collider& collider) { staleColliders.push_back(collider); }
    void QueueReadPose(RigidBody& body) { movedBodies.push_back(body); }
    void QueueReshape(RigidBody& body) { reshapedBodies.push_back(body); }
    void NoteHierarchyChanged() { orderStale = true; }
    void Sync();

    void Add(Body& body);
    void Remove(Body& body);
    /// Takes note of the body's bounds.
    void Place(Body& body);
    void AddScenery(Part& part);
    void RemoveScenery(Part& part);
    void WakeAround(const Aabb& area);

    /// Each after the bodies above it in the hierarchy.
    const std::vector<Body*>& Bodies() const { return bodies; }
    /// What the solver moves for `body`; none stands for the scenery.
    btRigidBody& RigidOf(Body* body) { return body ? body->rigid : ground; }

    /// The parts whose bounds reach into `area`, oldest first, until the next search. With an `asker`, its
    /// own parts are left out, and those of the bodies that it ignores.
    std::span<Part* const> PartsIn(const Aabb& area, const Body* asker = nullptr, Seek seek = Seek::All);

    void SetLayersMeet(int first, int second, bool meet);
    bool LayersMeet(const Part& a, const Part& b) const { return !apartLayers[a.layer][b.layer]; }
    /// Whether a part of the body is on a layer that meets one where there are triggers.
    bool MayMeetTriggers(const Body& body);

    std::vector<Link*> links;

private:
    void OrderBodies();

    std::vector<Body*> bodies;
    BoundsTree<Body> bodyTree{kBodySlack};
    BoundsTree<Body, &Body::triggerLeaf> triggerBodyTree{kBodySlack};  ///< The bodies with trigger parts.
    BoundsTree<Part> solidScenery;
    BoundsTree<Part> triggerScenery;
    btRigidBody ground{0, nullptr, nullptr};
    std::array<std::array<bool, LayerMask::kLayerCount>, LayerMask::kLayerCount> apartLayers{};
    std::array<int, LayerMask::kLayerCount> sceneryTriggers{};  ///< How many are on each layer.
    std::array<bool, LayerMask::kLayerCount> meetsTriggers{};  ///< Whether each layer meets a layer of those.
    bool meetsTriggersStale = false;

    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<RigidBody>> movedBodies;
    std::vector<Ref<RigidBody>> reshapedBodies;
    std::vector<Part*> found;
    std::uint64_t lastSerial = 0;
    bool orderStale = false;
};

}  // namespace Sim
