/*
 * Steers a real camera by the best of the enabled virtual ones. Each late frame the rig lets them
 * all trail their targets, picks one by priority, and sets its object's pose and field of view
 * from that shot, blended with the view being left.
 */
#include "engine/render/camera_rig.h"

#include "engine/core/time.h"
#include "engine/render/enabled_list.h"

namespace {

/// Moves `point` after `target`, or right onto it the first time. It stays put once the target is gone.
void Trail(std::optional<Vec3>& point, const Ref<SceneObject>& target, Vec3 damping, float seconds) {
    if (!target) return;
    const Vec3 goal = target->DrawPosition();
    if (!point) point = goal;
    // This step leaves the same lag behind a steady target whatever the length of the frame, so uneven
    // frames do not shake the picture.
    for (int axis = 0; axis < 3; ++axis) {
        // At a damping of 0.1 and a frame of 0.1 seconds the share is 0.5, and a target moving at
        // 2 units a second stays 0.2 ahead.
        const float share = damping[axis] > 0 ? seconds / (damping[axis] + seconds) : 1;
        (*point)[axis] = Lerp((*point)[axis], goal[axis], share);
    }
}

}  // namespace

void VirtualCamera::Snap() {
    followed.reset();
    watched.reset();
}

void VirtualCamera::OnEnable() {
    Snap();
    EnabledList<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() {
    EnabledList<VirtualCamera>::Remove(*this);
}

void VirtualCamera::Advance(float seconds) {
    Trail(followed, follow, damping, seconds);
    Trail(watched, lookAt, damping, seconds);
}

Shot VirtualCamera::CurrentShot() const {
    const Vec3 position = followed ? *followed + followOffset : Object().DrawPosition();
    const Quat rotation =
        watched ? LookRotation(*watched + lookOffset - position) : MatrixRotation(Object().DrawMatrix());
    return {position, rotation, fieldOfView};
}

void CameraRig::OnLateFrame() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& candidate : EnabledList<VirtualCamera>::All()) {
        // Those not shown advance too, so their trailing is up to date when the rig turns to them.
        candidate->Advance(Time::Delta());
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    if (!best) return;
    if (best != live) SwitchTo(*best);

    shown = Blended(live->CurrentShot());
    Object().SetPose(shown->position, shown->rotation);
    Object().Get<Camera>().fieldOfView = shown->fieldOfView;
}

void CameraRig::SwitchTo(VirtualCamera& next) {
    // Must come before blendFrom is set, which IsBlending reads. A switch in the middle of a blend
    // starts from the mixed shot last shown, as following the old camera would make the picture
    // jump.
    previous = IsBlending() ? nullptr : live;
    live = next;
    // Still empty on the first switch, so the rig cuts straight to its first view.
    blendFrom = shown;
    blendElapsed = 0;
}

Shot CameraRig::Blended(const Shot& target) {
    blendElapsed += Time::Delta();
    // This also catches a blend time of 0, before smoothstep could divide by it.
    if (blendElapsed >= live->blendSeconds) blendFrom.reset();
    if (!blendFrom) return target;

    // The view being left may still move, so its shot is taken afresh. Once it stops running, its
    // last shot stands.
    if (previous && previous->IsRunning()) blendFrom = previous->CurrentShot();
    const float t = glm::smoothstep(0.0f, live->blendSeconds, blendElapsed);
    return {Lerp(blendFrom->position, target.position, t), Lerp(blendFrom->rotation, target.rotation, t),
            Lerp(blendFrom->fieldOfView, target.fieldOfView, t)};
}
