/*
 * Converts between world, screen and clip space, and tests boxes against what a camera sees.
 * HalfExtent is the common measure of the view's size, so the point conversions and ViewProjection
 * agree, and each applies the lens shift in its own units. Enabled cameras put themselves on a
 * list that Running sorts by depth.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"
#include "engine/render/enabled_list.h"

Frustum::Frustum(const Mat4& viewProjection, Vec3 eye) : eye(eye) {
    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view while each of x, y and z lies between -w and w. Each sum or difference of
    // rows is one of those tests, at least 0 on the inner side.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center(bounds.Center() - eye, 1);
    const Vec3 half = bounds.Size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. The planes are not normalised,
        // as only the sign matters.
        return Dot(plane, center) + Dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Ref<Camera> Camera::Main() {
    Ref<Camera> flat;
    for (const Ref<Camera>& camera : Running()) {
        if (!camera->orthographic) return camera;
        if (!flat && camera->depth != kTopmost) flat = camera;
    }
    return flat;
}

std::vector<Ref<Camera>> Camera::Running() {
    std::vector<Ref<Camera>> cameras = EnabledList<Camera>::All();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 local = Inverse(Facing()) * (worldPoint - Eye());
    // A point level with the eye would divide by 0, so it goes unscaled.
    const float scale = orthographic || local.z == 0 ? 1 : local.z;
    const Vec2 fraction = Vec2(local) / (HalfExtent() * scale * 2.0f) + Vec2(0.5f, 0.5f + lensShift);
    return {fraction * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const Vec2 fromAxis = Vec2(screenPoint) / Screen::Size() - Vec2(0.5f, 0.5f + lensShift);
    const float scale = orthographic ? 1 : screenPoint.z;
    return Eye() + Facing() * Vec3(fromAxis * HalfExtent() * scale * 2.0f, screenPoint.z);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 start = ScreenToWorldPoint({screenPoint, nearClip});
    return {start, Normalized(ScreenToWorldPoint({screenPoint, farClip}) - start)};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * (orthographic ? 1 : nearClip);
    const auto project = orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    // Clip space is 2 high, so a fraction of the screen's height counts double.
    const Mat4 shift = ComposeMatrix({0, 2 * lensShift, 0});
    return shift * project(-half.x, half.x, -half.y, half.y, nearClip, farClip) *
           glm::mat4_cast(Inverse(Facing()));
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledList<Camera>::Remove(*this);
}

Vec2 Camera::HalfExtent() const {
    const Vec2 shape(Screen::Aspect(), 1);
    if (orthographic) return shape * orthographicSize;
    const auto halfWidth = [](float degrees) { return std::tan(Radians(degrees) / 2); };
    // At an aspect of 0.5, with both angles at 60, the width asks for 0.577 / 0.5 = 1.155, which
    // beats 0.577 and restores the full 60 degrees across.
    return shape * std::max(halfWidth(fieldOfView), halfWidth(minHorizontalFieldOfView) / shape.x);
}
