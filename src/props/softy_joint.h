#pragma once

#include "engine/core/asset.h"
#include "engine/physics/joint.h"

namespace Brendix::Softy {

class SoftyFragment;

/// How the fragments of a soft shape are joined.
class SoftyJointConfig : public Asset {
public:
    bool enableSelfCollision = false;  ///< Whether two joined fragments collide with each other.
    bool enablePreprocessing = false;
    bool canBreak = true;  ///< Whether the two limits below apply.
    float breakForce = 250;
    float breakTorque = 250;
};

/// The record of one joint. Each of the two fragments keeps a copy, and neither hears of changes to the
/// other.
struct SoftyJoint {
    /// Makes the joint, on the first fragment's object.
    SoftyJoint(SoftyFragment& fragmentA, SoftyFragment& fragmentB, SoftyJointConfig& config);

    Ref<FixedJoint> joint;
    Ref<SoftyFragment> fragmentA;
    Ref<SoftyFragment> fragmentB;
    Ref<SoftyJointConfig> config;
    bool isJointAlive = false;

    bool HasConnection(const SoftyFragment& a, const SoftyFragment& b) const;
    bool HasFragment(const SoftyFragment& fragment) const;
    void BreakConnection();

private:
    void CreateJoint();
};

}  // namespace Brendix::Softy
