/*
 * Converts rotations between angles, axes, directions and quaternions, and builds or takes apart
 * transform matrices. `Euler` and `EulerAngles` share one turning order, so a change to either
 * must be matched in the other.
 */
#include "engine/core/math.h"

namespace {

// Maps -180..180 to [0, 360): -90 becomes 270.
float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to exactly 360 in a float, which is outside the range,
    // so it becomes 0.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // `m[2]` is the turned forward axis. Its horizontal length is the cosine of x and not
    // negative, which keeps x within 90 degrees of level.
    const float cosX = std::hypot(m[2].x, m[2].z);
    const float x = std::atan2(-m[2].y, cosX);
    // Looking straight up or down, y and z turn about the same axis: y takes the whole angle.
    if (cosX < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return {};

    Vec3 right = Cross(Normalized(up), forward);
    // An `up` that is zero or parallel to `forward` gives no right axis. A world axis that is not
    // parallel to `forward`, less its part along it, serves instead.
    if (Length(right) < 1e-5f) {
        const Vec3 hint = std::abs(forward.x) < 0.9f ? kRight : kForward;
        right = hint - forward * Dot(hint, forward);
    }
    right = Normalized(right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    // A quaternion and its negative are the same turn, so flipping one picks the shorter way.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(t)) + nearer * Clamp01(t));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

// `LookRotation` normalises both columns, which drops the scale. The x axis is rebuilt from them,
// so a mirrored matrix still gives a proper turn and `MatrixScale` puts the mirroring on x.
Quat MatrixRotation(const Mat4& matrix) {
    return LookRotation(Vec3(matrix[2]), Vec3(matrix[1]));
}

Vec3 MatrixScale(const Mat4& matrix) {
    const float mirror = glm::determinant(glm::mat3(matrix)) < 0 ? -1 : 1;
    return {Length(Vec3(matrix[0])) * mirror, Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))};
}
