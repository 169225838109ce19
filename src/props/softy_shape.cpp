/*
 * Collects the fragments below the object, joins those that lie close together, and then follows
 * them through their break events. A fragment that breaks leaves the list, moves under a separate
 * parent and is reported; when the list runs empty, that is reported too.
 */
#include "props/softy_shape.h"

#include <array>

#include "engine/physics/physics.h"

namespace Brendix::Softy {

void SoftyShape::OnCreate() {
    brokenFragmentsParent = SceneObject::Create("Broken Fragments");
    fragments = Object().FindAllInChildren<SoftyFragment>();
    for (const Ref<SoftyFragment>& fragment : fragments) {
        fragment->ConnectToSoftyShape(*this);
        fragment->OnBreak.Add(*this, &SoftyShape::OnFragmentBroken);
    }
    // A second loop, because neighbours are accepted only if they already belong to the same
    // shape.
    for (const Ref<SoftyFragment>& fragment : fragments) {
        fragment->ConnectToSoftyFragments(FindNewNeighbours(*fragment));
    }
}

void SoftyShape::BreakAllFragments() {
    // A copy is walked, since each break removes a fragment from `fragments`.
    for (const Ref<SoftyFragment>& fragment : std::vector(fragments)) {
        if (fragment) fragment->BreakAllJoints();
    }
}

std::vector<Ref<SoftyFragment>> SoftyShape::FindNewNeighbours(const SoftyFragment& fragment) const {
    std::array<Ref<Collider>, 15> raycastBuffer;
    const int hits =
        Physics::OverlapSphere(fragment.Object().Position(), raycastRadius, raycastBuffer, softyFragmentMask);

    std::vector<Ref<SoftyFragment>> neighbours;
    for (const Ref<Collider>& collider : std::span(raycastBuffer).first(hits)) {
        const Ref<SoftyFragment> other = collider->Object().FindInParents<SoftyFragment>();
        // A pair joined in the partner's turn is skipped, so it does not get a second joint.
        if (!other || other.Get() == &fragment || other->HasConnection(fragment)) continue;
        if (other->SoftyShape() == fragment.SoftyShape()) neighbours.push_back(other);
    }
    return neighbours;
}

void SoftyShape::OnFragmentBroken(SoftyFragment& fragment) {
    std::erase(fragments, Ref<SoftyFragment>(fragment));
    fragment.Object().SetParent(brokenFragmentsParent);
    OnBreakAnyFragment.Raise(fragment);
    if (fragments.empty()) OnAllFragmentsBroken.Raise();
}

}  // namespace Brendix::Softy
