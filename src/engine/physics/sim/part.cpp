/*
 * Keeps a part in step with its collider. MarkStale queues the collider on the first mark, and
 * further marks can only raise the staleness. Refresh, called from Space::Sync, rereads that much
 * and leaves the part on a body, in the scenery or in neither.
 */
#include "engine/physics/sim/part.h"

#include "engine/physics/sim/space.h"

namespace Sim {

void Part::MarkStale(Stale what) {
    if (!collider.IsRunning()) return;
    if (stale == Stale::Nothing) Service<Space>().QueueRefresh(collider);
    stale = std::max(stale, what);
}

void Part::Refresh() {
    const Stale what = std::exchange(stale, Stale::Nothing);
    if (!collider.IsRunning()) return;

    const SceneObject& object = collider.Object();
    if (what == Stale::Home) home = collider.Body();
    Body* const newBody = home && home->IsRunning() ? &home->Simulated() : nullptr;
    ReadShape(what >= Stale::Shape);

    const bool empty = shape.Is(Shape::Kind::Empty);
    // Must precede the new `layer`, `trigger` and `bounds`: the Space needs the old ones to pick
    // the tree and the counter, and to wake the bodies around the old place.
    if (empty || !newBody || newBody != body) Withdraw();
    if (empty) return;

    ++revision;
    layer = object.Layer();
    trigger = collider.IsTrigger();
    pose = ToBullet(object.ToWorld(collider.Center()), object.Rotation());
    if (newBody) {
        localPose = ToBullet(home->Position(), home->Rotation()).inverseTimes(pose);
        newBody->Attach(*this);
    } else {
        bounds = shape.BoundsAt(pose);
        Service<Space>().AddScenery(*this);
    }
}

void Part::Withdraw() {
    if (body) body->Detach(*this);
    if (leaf) Service<Space>().RemoveScenery(*this);
}

void Part::ReadShape(bool changed) {
    const Vec3 newScale = collider.Object().WorldScale();
    // The shape has the scale built in, so even a mere change of pose remakes it when the world
    // scale differs.
    if (!changed && IsSameScale(newScale, scale)) return;
    scale = newScale;
    shape = collider.MakeShape(scale);
}

}  // namespace Sim
