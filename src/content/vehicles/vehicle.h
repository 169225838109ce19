#pragma once

#include "content/art/racer_model.h"
#include "engine/core/shared_variable.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "race/rail_scaler.h"
#include "race/wheel_platform.h"

/// Of the rails, and of the spheres that they roll on.
inline constexpr float kRailRadius = 0.12f;

/// The place for one of a vehicle's two rails. In its space a shape lies in the x-y plane, as on the pad.
struct RailMount {
    RailScaler& scaler;  ///< On the wheel; the rail and its colliders hang below it.
    /// At the same spot but not spinning, so that a new shape arrives the way up that it was drawn.
    SceneObject& reference;
};

/// What the player's and the rival's vehicles share. It waits, held still, for the race to start.
struct Vehicle {
    SceneObject& root;
    RigidBody& body;
    HingeJoint& hinge;
    Brendix::Vortano::WheelPlatform& drive;
    RailMount left;
    RailMount right;
    RacerModel model;
    SceneObject& stand;  ///< Seems to hold it up until the start.
};

struct VehicleSetup {
    const char* tag = "";
    float lane = 0;
    Livery livery;
    SharedVariable<Vec3>& position;
    SharedVariable<float>& progress;
};

Vehicle AddVehicle(Scene& scene, const VehicleSetup& setup);

/// One of the spheres that a rail rolls on.
SphereCollider& AddRailCollider(SceneObject& object, Vec3 center = {});
