#include "content/vehicles/vehicle.h"

#include "content/game_assets.h"
#include "content/layers.h"
#include "content/shapes/gesture_templates.h"
#include "race/actor_crown.h"
#include "race/position_provider.h"
#include "race/progression_provider.h"
#include "race/rail_friction_recognizer.h"
#include "race/wheel_force_controller.h"
#include "track/basic_interactable_layer.h"

using Brendix::Vortano::WheelPlatform;

namespace {

constexpr Vec3 kStart{0, 1.1f, -3};
constexpr float kHullRadius = 0.3f;
/// From the middle of the vehicle to each rail.
constexpr float kHalfTrack = 0.6f;

// A heavier vehicle could not lift itself on the longest stroke.
constexpr float kBodyMass = 0.6f;
constexpr float kWheelMass = 0.2f;
constexpr Motor kMotor{.targetVelocity = Degrees(8), .force = 35};
/// The same for every shape, so that a motor meets the same wheel whatever is drawn.
constexpr float kWheelInertia = 0.3f;

RigidBody& AddHull(SceneObject& root) {
    auto& body = root.Add<RigidBody>();
    body.SetMass(kBodyMass);
    body.FreezePosition({.x = true});
    body.FreezeRotation(kAllAxes);
    body.SetKinematic(true);

    auto& hull = root.Add<SphereCollider>();
    hull.SetRadius(kHullRadius);
    hull.SetSharedMaterial(MakePhysicMaterial({.friction = 0.025f, .frictionCombine = Combine::Minimum}));
    return body;
}

HingeJoint& AddWheel(SceneObject& root, RigidBody& body) {
    SceneObject& wheel = root.AddChild("Wheel");
    wheel.SetLayer(Layer::kRail);

    auto& wheelBody = wheel.Add<RigidBody>();
    wheelBody.SetMass(kWheelMass);
    wheelBody.SetInertia(Vec3(kWheelInertia));
    wheelBody.FreezePosition({.x = true});
    wheelBody.FreezeRotation({.y = true, .z = true});

    auto& hinge = wheel.Add<HingeJoint>();
    hinge.SetAxis(kRight);
    hinge.SetConnectedBody(body);
    hinge.motor = kMotor;
    return hinge;
}

// On the wheel, because that is the body which the ice meets and asks for its grip.
void AddGrip(SceneObject& wheel) {
    auto& shapes = wheel.Add<FrictionPointRecognizer>();
    shapes.slipperyTextAssets = GestureTemplates();

    auto& rating = wheel.Add<RailFrictionRecognizer>();
    rating.railHolder = wheel.Add<RailHolder>();
    rating.slipperyPointRecognizer = shapes;
    rating.slipperyRailMaterial =
        MakePhysicMaterial({.friction = 0.7f, .frictionCombine = Combine::Multiply});
    rating.highFrictionRailMaterial =
        MakePhysicMaterial({.friction = 1.2f, .frictionCombine = Combine::Multiply});
    // A smooth shape rates by its size alone, 0.325 at most: from about 300 canvas units on it holds the
    // road, and smaller ones slip. Spiky shapes rate near 1 at any size.
    rating.minPercentForHighFriction = 0.26f;
    rating.log = false;

    auto& kick = wheel.Add<WheelForceController>();
    kick.railFrictionRecognizer = rating;
    kick.wheelBody = wheel.Get<RigidBody>();
    kick.forwardForceSpeed = 0.5f;  // Any more, and a scribble that only rattles outruns a wheel.

    auto& ground = wheel.Add<BasicInteractableLayer>();
    ground.layer = {Layer::kPlatform};
    ground.onCollisionEnter.Add(kick, &WheelForceController::OnCollidedWithGround);
}

RailMount AddRailMount(SceneObject& root, SceneObject& wheel, const std::string& side, float x) {
    const Quat padToTrack = Euler(0, -90, 0);
    SceneObject& mount = wheel.AddChild(side + " rail", {x, 0, 0});
    mount.SetLocalRotation(padToTrack);
    SceneObject& reference = root.AddChild(side + " hub", {x, 0, 0});
    reference.SetLocalRotation(padToTrack);
    return {mount.Add<RailScaler>(), reference};
}

void AddStandings(SceneObject& root, SceneObject& crownObject, const VehicleSetup& setup) {
    root.Add<PositionProvider>().point = setup.position;

    auto& progress = root.Add<Brendix::Splines::ProgressionProvider>();
    progress.progressionRatio = setup.progress;
    progress.finishPoint = Assets().finishPosition;

    auto& crown = crownObject.Add<ActorCrown>();
    crown.playerProgressionRatio = Assets().playerProgress;
    crown.enemyProgressionRatio = Assets().rivalProgress;
    crown.isPlayer = root.Tag() == Tag::kPlayer;
}

}  // namespace

Vehicle AddVehicle(Scene& scene, const VehicleSetup& setup) {
    SceneObject& root = scene.AddObject(setup.tag, kStart + kRight * setup.lane);
    root.SetTag(setup.tag);
    root.SetLayer(Layer::kHull);

    RigidBody& body = AddHull(root);
    HingeJoint& hinge = AddWheel(root, body);
    SceneObject& wheel = hinge.Object();
    AddGrip(wheel);

    auto& drive = root.Add<WheelPlatform>();
    drive.body = body;
    drive.wheelBody = wheel.Get<RigidBody>();
    drive.wheelHinge = hinge;
    drive.forcesEnabled = false;

    const RacerModel model = AddRacerModel(root, setup.livery);
    AddStandings(root, model.crown, setup);
    return {.root = root,
            .body = body,
            .hinge = hinge,
            .drive = drive,
            .left = AddRailMount(root, wheel, "Left", -kHalfTrack),
            .right = AddRailMount(root, wheel, "Right", kHalfTrack),
            .model = model,
            .stand = AddStand(scene.AddObject("Start stand"), root.Position())};
}

SphereCollider& AddRailCollider(SceneObject& object, Vec3 center) {
    object.SetLayer(Layer::kRail);
    auto& sphere = object.Add<SphereCollider>();
    sphere.SetRadius(kRailRadius);
    sphere.SetCenter(center);
    return sphere;
}
