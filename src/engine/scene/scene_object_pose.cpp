/*
 * Stores the pose relative to the parent and derives world values on demand. A changed pose makes
 * the cached matrices of the object and its descendants stale, and getters rebuild them through
 * the ancestors. World setters convert into the parent's space and use the local ones. An object
 * moved by the latest physics step, or one below it, is drawn partway along that step.
 */
#include "engine/scene/scene_object.h"

namespace {

/// One over each component, with 0 for an axis that has been scaled to nothing.
Vec3 Reciprocal(Vec3 scale) {
    // Only the test uses the magnitude, so a mirrored axis keeps its sign: -2 gives -0.5.
    const auto invert = [](float value) { return std::abs(value) > 1e-9f ? 1 / value : 0; };
    return {invert(scale.x), invert(scale.y), invert(scale.z)};
}

/// How much `matrix` stretches each of the axes of `rotation`.
Vec3 ScaleAlongAxes(const Mat4& matrix, Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is where an axis lands, and the dot product keeps the part along the rotated
    // axis: (3, 4, 0) against (1, 0, 0) gives 3, not the length 5.
    return {Dot(axes[0], Vec3(matrix[0])), Dot(axes[1], Vec3(matrix[1])), Dot(axes[2], Vec3(matrix[2]))};
}

}  // namespace

void SceneObject::SetLocalPosition(Vec3 position) {
    Require(IsFinite(position), "the position of \"{}\" must be finite", name);
    if (std::exchange(localPosition, position) != position) PoseChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    Require(IsFinite(rotation), "the rotation of \"{}\" must be finite", name);
    if (rotation == localRotation) return;
    // mat4_cast gives a pure rotation only for a unit quaternion.
    localRotation = glm::normalize(rotation);
    PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    Require(IsFinite(scale), "the scale of \"{}\" must be finite", name);
    if (std::exchange(localScale, scale) != scale) PoseChanged();
}

Quat SceneObject::Rotation() const {
    UpdateWorldPose();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    return Parent() ? ScaleAlongAxes(LocalToWorld(), Rotation()) : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    // NaN differs from everything, so it still reaches the check in SetLocalPosition.
    if (position != Position()) SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    if (rotation != Rotation()) SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
    UpdateWorldPose();
    return localToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    if (!std::exchange(worldToLocalStale, false)) return worldToLocal;
    // Read from right to left, this undoes the position, then the rotation, then the scale.
    worldToLocal = ComposeMatrix({}, {}, Reciprocal(localScale)) * glm::mat4_cast(Inverse(localRotation)) *
                   ComposeMatrix(-localPosition);
    if (Parent()) worldToLocal = worldToLocal * parent->WorldToLocal();
    return worldToLocal;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
    return (Inverse(localRotation) * (inParent - localPosition)) * Reciprocal(localScale);
}

Mat4 SceneObject::DrawMatrix() const {
    if (stepBack.step == Time::PhysicsStepCount()) {
        // In a step from x = 2 to x = 4 the offset is -2. At fraction 0.25, back is 0.75, so the
        // object is drawn at 4 - 1.5 = 2.5.
        const float back = 1 - Time::PhysicsStepFraction();
        const Quat rotation = Lerp(Quat(), stepBack.turn, back) * Rotation();
        return ComposeMatrix(Position() + stepBack.offset * back, rotation, WorldScale());
    }
    if (!IsInterpolated()) return LocalToWorld();
    // Not moved by the step itself, but an ancestor was, so it follows that ancestor's drawn pose.
    return parent->DrawMatrix() * ComposeMatrix(localPosition, localRotation, localScale);
}

bool SceneObject::IsInterpolated() const {
    const std::int64_t step = Time::PhysicsStepCount();
    for (const SceneObject* object = this; object; object = object->parent) {
        if (object->stepBack.step == step) return true;
    }
    return false;
}

// Kept as a difference, so that moving the object by hand moves both ends of its step along.
void SceneObject::SetSimulatedPose(Vec3 position, Quat rotation, Vec3 previousPosition,
                                   Quat previousRotation) {
    // Written straight to the fields, since the setters would tell watchers.
    localPosition = parent->ToLocal(position);
    localRotation = Inverse(parent->Rotation()) * rotation;
    stepBack = {Time::PhysicsStepCount(), previousPosition - position, previousRotation * Inverse(rotation)};
    InvalidateWorldPose();
}

void SceneObject::ExpressPoseIn(const SceneObject& newParent) {
    const Vec3 worldScale = WorldScale();
    const Quat rotation = Rotation();
    localPosition = newParent.ToLocal(Position());
    localRotation = glm::normalize(Inverse(newParent.Rotation()) * rotation);
    const Mat4 unscaled = newParent.LocalToWorld() * glm::mat4_cast(localRotation);
    // If the new parent stretches an axis by 2, a world scale of 3 becomes 1.5; a stretch of 0
    // gives 0.
    localScale = worldScale * Reciprocal(ScaleAlongAxes(unscaled, rotation));
}

void SceneObject::PoseChanged() {
    // Comes before the announcement, so that watchers read the new pose.
    InvalidateWorldPose();
    Announce(Component::Change::Pose);
}

// Below an object whose matrices are both stale, everything is stale already.
void SceneObject::InvalidateWorldPose() {
    // Reading a matrix refreshes it in the ancestors too, so nothing below can be fresher than
    // this object.
    if (worldPoseStale && worldToLocalStale) return;
    worldPoseStale = worldToLocalStale = true;
    for (const auto& child : children) child->InvalidateWorldPose();
}

void SceneObject::UpdateWorldPose() const {
    if (!worldPoseStale) return;
    worldPoseStale = false;
    localToWorld = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent && !parent->scene) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The call to LocalToWorld above has brought the parent's rotation up to date, so the
        // field can be read directly.
        worldRotation = parent->worldRotation * worldRotation;
    }
}
