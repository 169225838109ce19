#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"

namespace Ropes {

/// A chain of jointed segments, laid out as its children when it is created. Neither end is held.
class Rope : public Component {
public:
    Template<> fragmentTemplate;  ///< One segment, with a body and a joint on its root.
    int fragmentCount = 80;
    Vec3 interval{0, 0, 0.25f};  ///< From one segment to the next, in world axes.

    const std::vector<Ref<RigidBody>>& Fragments() const { return _fragments; }
    int FragmentCount() const { return fragmentCount; }
    /// The segment at `position`, from 0 for the first to 1 for the last; none while there are no segments.
    Ref<RigidBody> FragmentAt(float position) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<RigidBody>> _fragments;
};

}  // namespace Ropes
