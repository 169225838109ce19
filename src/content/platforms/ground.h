#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

inline constexpr float kLaneWidth = 3;

/// A straight stretch of a platform's top, in the platform's own space.
struct Stretch {
    enum class Look { Road, Obstacle };

    Vec3 from;
    Vec3 to;
    Look look = Look::Road;

    float Length() const { return to.z - from.z; }
    Vec3 Middle() const { return (from + to) / 2.0f; }
};

/// The solid ground below `stretch`, on a new child of `parent`.
Collider& AddGroundCollider(SceneObject& parent, const Stretch& stretch);
