#pragma once

#include "race/rail_friction_recognizer.h"
#include "race/wheel_platform.h"
#include "support/engine_test.h"
#include "track/basic_interactable.h"

using Brendix::Interactables::BasicInteractable;
using Brendix::Vortano::WheelPlatform;

inline constexpr float kStep = 0.02f;

/// Runs one physics step a frame, from two seconds into the game, when no period is still in its first run.
class TrackTest : public EngineTest {
protected:
    TrackTest() {
        frameSeconds = kStep;
        Run(2);
    }

    /// A box of scenery.
    static SceneObject& Solid(Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& object = SceneObject::Create("Box");
        object.SetPosition(position);
        object.Add<BoxCollider>().SetSize(size);
        return object;
    }

    static SceneObject& Trigger(Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& object = Solid(position, size);
        object.Get<Collider>().SetTrigger(true);
        return object;
    }

    /// A body that floats and never turns, with a frictionless ball of radius 0.5 on its first child.
    static RigidBody& Ball(Vec3 position, const std::string& tag = "") {
        SceneObject& object = SceneObject::Create("Ball");
        object.SetPosition(position);
        object.SetTag(tag);
        auto& body = object.Add<RigidBody>();
        body.SetUseGravity(false);
        body.FreezeRotation(kAllAxes);
        object.AddChild("Shell").Add<SphereCollider>().SetSharedMaterial(
            MakePhysicMaterial({.friction = 0, .frictionCombine = Combine::Minimum}));
        return body;
    }

    /// A ball that counts as a vehicle, with no drive of its own and a rail that is rated at `grip`.
    static WheelPlatform& Vehicle(Vec3 position, float grip = 0) {
        const BuildScope scope;
        RigidBody& body = Ball(position);
        SceneObject& root = body.Object();
        auto& vehicle = root.Add<WheelPlatform>();
        vehicle.body = vehicle.wheelBody = body;
        vehicle.forwardSpeed = 0;

        SceneObject& rails = root.AddChild("Rails");
        auto& spline = rails.Add<Spline>();
        spline.SetLocalPoints({Vec3(0), Vec3(2, 0, 0)});
        rails.Add<Rail>().spline = spline;
        auto& rating = root.Add<RailFrictionRecognizer>();
        rating.railHolder = rails.Add<RailHolder>();
        rating.slipperyPointRecognizer = rails.Add<FrictionPointRecognizer>();
        rating.frictionShapeRatioOverLength = 0;
        rating.frictionMultiplier = grip;
        return vehicle;
    }

    /// Gives `object` a filter that feeds one of its events to an operation of a new `T`.
    template <class T, class Row, class Operation>
    static T& AddFiltered(SceneObject& object, Row row, Operation operation) {
        T& target = object.Add<T>();
        (object.Add<BasicInteractable>().*row).Add(target, operation);
        return target;
    }
};
