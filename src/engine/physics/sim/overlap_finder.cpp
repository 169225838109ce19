/*
 * Compares the pairs that overlap a trigger now with those of the last call, and reports each as
 * entered, stayed or left. Update swaps the two lists, lets the bodies that have parts search the
 * Space, then sorts by key; the binary searches rely on that order, which `previous` keeps from
 * the call before. Only bodies search, so two scenery parts are never paired.
 */
#include "engine/physics/sim/overlap_finder.h"

#include "engine/physics/sim/touch.h"

namespace Sim {

void OverlapFinder::Update(std::vector<Report>& reports) {
    std::swap(previous, current);
    current.clear();
    for (const Body* body : Service<Space>().Bodies()) {
        if (!body->parts.empty()) FindForBody(*body);
    }
    std::ranges::sort(current, {}, &Overlap::key);

    using Phase = Report::Phase;
    const auto holds = [](const std::vector<Overlap>& overlaps, const Overlap& overlap) {
        return std::ranges::binary_search(overlaps, overlap.key, {}, &Overlap::key);
    };
    for (const Overlap& overlap : previous) {
        if (!holds(current, overlap)) reports.push_back({Phase::Exit, true, overlap.first, overlap.second});
    }
    for (const Overlap& overlap : current) {
        const Phase phase = holds(previous, overlap) ? Phase::Stay : Phase::Enter;
        reports.push_back({phase, true, overlap.first, overlap.second});
    }
}

void OverlapFinder::FindForBody(const Body& body) {
    Space& space = Service<Space>();
    // A body without triggers must still search when another body has one, since it may be the one
    // of lower serial that has to find the pair. MayMeetTriggers returns true in that case.
    if (!body.HasTriggers() && !space.MayMeetTriggers(body)) return;
    // Without triggers of its own, the body only overlaps what is one.
    for (const Part* other :
         space.PartsIn(body.bounds, &body, body.HasTriggers() ? Seek::All : Seek::Triggers)) {
        if (other->body && other->body->serial < body.serial) continue;  // The other body finds this pair.

        for (const Part* part : body.parts) {
            if ((part->trigger || other->trigger) && Intersect(part->bounds, other->bounds) &&
                space.LayersMeet(*part, *other) && NearestTouch(part->AsSolid(), other->AsSolid(), 0)) {
                current.push_back({KeyOf(*part, *other), other->collider, part->collider});
            }
        }
    }
}

}  // namespace Sim
