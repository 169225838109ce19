/*
 * Keeps bodies and scenery in search trees and answers what lies in an area. Scene changes wait in
 * queues and flags until Sync works them off in a set order. Solids and triggers have separate
 * scenery trees, and a count of scenery triggers per layer lets MayMeetTriggers spare bodies a
 * search. Adding or removing solid scenery wakes the bodies nearby, because an island at rest is
 * not solved and would not notice.
 */
#include "engine/physics/sim/space.h"

namespace Sim {
namespace {

// An update must not add to the queue being drained: growth would invalidate the loop, and the
// clear would drop the entry. Entries whose object has been destroyed are skipped.
template <class T, class Update>
void Drain(std::vector<Ref<T>>& queue, Update update) {
    for (const Ref<T>& entry : queue) {
        if (entry) update(*entry);
    }
    queue.clear();
}

bool IsSought(const Part& part, Seek seek) {
    return seek == Seek::All || part.trigger == (seek == Seek::Triggers);
}

int CarrierCount(const Body& body) {
    return body.carrier ? 1 + CarrierCount(body.carrier->Simulated()) : 0;
}

}  // namespace

void Space::Sync() {
    if (std::exchange(orderStale, false)) OrderBodies();
    Drain(movedBodies, [](RigidBody& body) { body.Simulated().ReadPose(); });
    // Refreshing attaches parts to bodies and detaches them, so it has to come before the bodies
    // are reshaped.
    Drain(staleColliders, [](Collider& collider) { Part::Of(collider).Refresh(); });
    Drain(reshapedBodies, [](RigidBody& body) { body.Simulated().Reshape(); });
}

void Space::Add(Body& body) {
    bodies.push_back(&body);
    orderStale = true;
}

void Space::Remove(Body& body) {
    if (body.leaf) WakeAround(body.bounds);
    bodyTree.Remove(body);
    triggerBodyTree.Remove(body);
    std::erase(bodies, &body);
    body.carrier = nullptr;
    orderStale = true;
}

void Space::Place(Body& body) {
    if (body.parts.empty()) {
        bodyTree.Remove(body);
    } else {
        bodyTree.Place(body);
    }
    if (body.parts.empty() || !body.HasTriggers()) {
        triggerBodyTree.Remove(body);
    } else {
        triggerBodyTree.Place(body);
    }
}

// A part's `trigger` only changes while it is out of the scenery, so it tells which tree holds the part.
// So does its `layer`.
void Space::AddScenery(Part& part) {
    if (part.trigger) {
        // Counts a part only as it comes in, not when it is placed again. The table goes stale
        // only on the step from none to one; a second trigger on the layer changes nothing in it.
        if (!part.leaf && sceneryTriggers.at(part.layer)++ == 0) meetsTriggersStale = true;
        return triggerScenery.Place(part);
    }
    solidScenery.Place(part);
    WakeAround(part.bounds);
}

void Space::RemoveScenery(Part& part) {
    if (part.trigger) {
        if (!part.leaf) return;
        if (--sceneryTriggers.at(part.layer) == 0) meetsTriggersStale = true;
        return triggerScenery.Remove(part);
    }
    solidScenery.Remove(part);
    WakeAround(part.bounds);
}

void Space::WakeAround(const Aabb& area) {
    // Widened by 0.02, since a body resting within the skin counts as touching although its bounds
    // may not reach the area.
    bodyTree.ForEachIn(Expanded(area, kSkin), [](Body& body) { body.Wake(); });
}

std::span<Part* const> Space::PartsIn(const Aabb& area, const Body* asker, Seek seek) {
    found.clear();
    const auto keep = [&](Part& part) { found.push_back(&part); };
    if (seek != Seek::Triggers) solidScenery.ForEachIn(area, keep);
    if (seek != Seek::Solids) triggerScenery.ForEachIn(area, keep);
    const auto keepParts = [&](const Body& body) {
        if (asker && (asker == &body || asker->Ignores(body))) return;
        for (Part* part : body.parts) {
            // The tree finds whole bodies, so each part is tested by itself.
            if (IsSought(*part, seek) && Intersect(area, part->bounds)) found.push_back(part);
        }
    };
    if (seek == Seek::Triggers) {
        triggerBodyTree.ForEachIn(area, keepParts);
    } else {
        bodyTree.ForEachIn(area, keepParts);
    }
    // Makes the order of the result independent of how the trees are laid out.
    std::ranges::sort(found, {}, &Part::serial);
    return found;
}

bool Space::MayMeetTriggers(const Body& body) {
    if (!triggerBodyTree.IsEmpty()) return true;
    if (std::exchange(meetsTriggersStale, false)) {
        for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
            meetsTriggers[layer] = false;
            for (int other = 0; other < LayerMask::kLayerCount; ++other) {
                // With triggers on layer 4 alone, and layers 2 and 4 kept apart, layer 2 stays
                // false, and a body wholly on it can skip the search.
                meetsTriggers[layer] |= sceneryTriggers[other] > 0 && !apartLayers[layer][other];
            }
        }
    }
    return std::ranges::any_of(body.parts, [&](const Part* part) { return meetsTriggers.at(part->layer); });
}

void Space::SetLayersMeet(int first, int second, bool meet) {
    apartLayers.at(first).at(second) = apartLayers.at(second).at(first) = !meet;
    meetsTriggersStale = true;
    for (Body* body : bodies) body->Wake();
}

// The carriers are all set before the sort, as CarrierCount walks the whole chain: a body below
// two others counts 2 and comes after both.
void Space::OrderBodies() {
    for (Body* body : bodies) {
        const Ref<SceneObject> parent = body->component.Object().Parent();
        body->carrier = parent ? parent->FindInParents<RigidBody>() : nullptr;
    }
    std::ranges::sort(bodies, {},
                      [](const Body* body) { return std::pair(CarrierCount(*body), body->serial); });
}

}  // namespace Sim
