#pragma once

#include <vector>

#include "props/softy_fragment.h"

namespace Brendix::Softy {

/// Glues the fragments below it to their neighbours when it is created, and reports them as they break away.
class SoftyShape : public Component {
public:
    float raycastRadius = 0.2f;   ///< How far from its centre a fragment looks for neighbours.
    LayerMask softyFragmentMask;  ///< The layers of the fragments' colliders.
    SoftyBreakEvent OnBreakAnyFragment;
    Event<> OnAllFragmentsBroken;

    /// Those that have not broken away.
    const std::vector<Ref<SoftyFragment>>& Fragments() const { return fragments; }
    void BreakAllFragments();

protected:
    void OnCreate() override;

private:
    std::vector<Ref<SoftyFragment>> FindNewNeighbours(const SoftyFragment& fragment) const;
    void OnFragmentBroken(SoftyFragment& fragment);

    std::vector<Ref<SoftyFragment>> fragments;
    Ref<SceneObject> brokenFragmentsParent;
};

}  // namespace Brendix::Softy
