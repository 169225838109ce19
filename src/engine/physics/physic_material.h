#pragma once

#include <memory>

/// How the values of two touching materials are mixed. Where they disagree, the later mode is used.
enum class Combine { Average, Minimum, Multiply, Maximum };

/// How a surface grips and bounces. Colliders share it.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;  ///< From 0 to 1: the share of the closing speed that is given back.
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

using PhysicMaterialPtr = std::shared_ptr<PhysicMaterial>;

/// `MakePhysicMaterial({.friction = 0, .frictionCombine = Combine::Minimum})`
inline PhysicMaterialPtr MakePhysicMaterial(const PhysicMaterial& values) {
    return std::make_shared<PhysicMaterial>(values);
}
