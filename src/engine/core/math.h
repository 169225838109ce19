#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
// Vectors start as zero; quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a fraction `t` of the way from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <int N>
float Length(const glm::vec<N, float>& vector) {
    return glm::length(vector);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = Length(vector);
    return length > 1e-12f ? vector / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quat q) {
    return IsFinite(Vec3(q.x, q.y, q.z)) && std::isfinite(q.w);
}

/// The point at `degrees` counter-clockwise from +x on the unit circle.
inline Vec2 OnCircle(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// A turn about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The angles that `Euler` turns into `rotation`, each in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z onto `direction`, keeping +y as near to `up` as it can; no turn for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = kUp);

/// The normalised blend along the shorter way; `t` is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float t);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 MatrixPosition(const Mat4& matrix) {
    return Vec3(matrix[3]);
}
Quat MatrixRotation(const Mat4& matrix);
Vec3 MatrixScale(const Mat4& matrix);
