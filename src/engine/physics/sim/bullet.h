#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

/// The workings behind the physics' components. Bullet supplies the trees, the collision tests, the joints
/// and the solver. Its world class is not used: that pairs whole bodies, and the game needs layers,
/// materials, triggers and reports for each collider of a body whose colliders keep changing.
namespace Sim {

using Aabb = btDbvtVolume;

inline const btVector3 kZero(0, 0, 0);

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 ToVec3(const btVector3& v) {
    return Vec3(glm::dvec3(v.x(), v.y(), v.z()));
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z()));
}

inline Aabb Expanded(Aabb box, btScalar margin) {
    box.Expand({margin, margin, margin});
    return box;
}

}  // namespace Sim
