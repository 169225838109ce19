#include "content/vehicles/player_vehicle.h"

#include "content/game_assets.h"
#include "content/lanes.h"
#include "content/layers.h"
#include "content/platforms/pickups.h"
#include "drawing/mesh_drawer_from_ui.h"
#include "drawing/path_collider_creator.h"
#include "drawing/spline_attacher.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "race/player_actor.h"
#include "race/player_collider_force_controller.h"
#include "race/rail.h"
#include "race/rail_drawer.h"
#include "track/booster_creator.h"

using namespace Brendix::Draw;
using Brendix::Vortano::PlayerColliderForceController;
using Brendix::Vortano::RailClearance;
using MeshOperations::ExtrudedMesh;

namespace {

/// World units between two colliders of a rail: never more than the first, never less than the second.
constexpr float kColliderSpacing = 0.1f;
constexpr float kLeastColliderSpacing = 0.08f;
/// Enough for the full ink, so that no drawing has to make any.
constexpr int kCollidersPerRail = 44;

Template<ExtrudedMesh> SweptRail() {
    return {"Rail",
            [profile = MakeDisc(kRailRadius, 6),
             material = Material::Lit(kPlayerLivery.rails)](SceneObject& rail) -> ExtrudedMesh& {
                AddMesh(rail, profile, material).castsShadows = true;
                auto& mesh = rail.Add<ExtrudedMesh>();
                mesh.targetMeshFilter = rail.Get<MeshFilter>();
                return mesh;
            }};
}

/// Unseen: a swept mesh has no spline, and the grip is rated from one.
Spline& BuildRailSpline(SceneObject& rail) {
    auto& spline = rail.Add<Spline>();
    rail.Add<Rail>().spline = spline;
    return spline;
}

/// Stroke -> two swept meshes -> the rails that are seen.
void AddVisibleRails(SceneObject& workshop, UIPathDrawer& pad, const Vehicle& vehicle) {
    auto& meshes = workshop.Add<MeshDrawerFromUI>();
    meshes.uiPathDrawer = pad;
    meshes.extrudedMeshTemplate = SweptRail();
    meshes.parent = workshop;
    meshes.generatedExtrudedMeshCount = 2;

    auto& rails = workshop.Add<Brendix::Vortano::RailDrawer>();
    rails.drawer = meshes;
    rails.leftSideParent = vehicle.left.scaler.Object().AddChild("Mesh pivot");
    rails.leftSidePivotRef = vehicle.left.reference;
    rails.rightSideParent = vehicle.right.scaler.Object().AddChild("Mesh pivot");
    rails.rightSidePivotRef = vehicle.right.reference;
}

/// Stroke -> spline on the hub -> the colliders that one side rolls on.
PathColliderCreator& AddSolidRail(SceneObject& bench, UIPathDrawer& pad, const RailMount& mount) {
    pad.OnDrawEnd.Add(mount.scaler, &RailScaler::ResetScale);  // Whatever the lava left of the last one.

    auto& splines = bench.Add<SplineDrawerFromUI>();
    splines.uiPathDrawer = pad;
    splines.splineTemplate = {"Rail spline", BuildRailSpline};

    auto& attacher = bench.Add<SplineAttacher>();
    attacher.splineDrawer = splines;
    attacher.attachParent = mount.scaler.Object().AddChild("Spline pivot");
    attacher.attachPivotRef = mount.reference;

    auto& pool = bench.Add<ObjectPool>();
    pool.objectTemplate = {"Rail piece",
                           [](SceneObject& piece) { AddRailCollider(piece.AddChild("Collider")); }};
    pool.preload = kCollidersPerRail;

    auto& colliders = bench.Add<PathColliderCreator>();
    colliders.pool = pool;
    colliders.parent = mount.scaler.Object();
    colliders.spacing = kColliderSpacing;
    colliders.leastSpacing = kLeastColliderSpacing;
    splines.OnPointsGenerated.Add(colliders, &PathColliderCreator::GenerateColliders);
    return colliders;
}

/// Keeps a shape drawn against a wall or a step from coming on inside it.
RailClearance& AddClearance(const Vehicle& vehicle) {
    SceneObject& wheel = vehicle.hinge.Object();
    auto& clearance = wheel.Add<RailClearance>();
    clearance.wheel = wheel.Get<RigidBody>();
    clearance.body = vehicle.body;
    clearance.railHolder = wheel.Get<RailHolder>();
    clearance.sceneryLayers = {Layer::kPlatform, Layer::kObstacle};
    return clearance;
}

/// Lifts the vehicle clear of the ground for one side's new colliders. Each side gives half of the hop.
void AddHop(PathColliderCreator& colliders, const Vehicle& vehicle, const RailMount& mount,
            RailClearance& clearance) {
    auto& hop = mount.reference.Add<PlayerColliderForceController>();
    hop.railClearance = clearance;
    hop.railFinder = vehicle.root.Get<RailFinder>();
    hop.rayPos = mount.reference;
    hop.body = vehicle.body;
    hop.minForce /= 2;
    hop.maxForce /= 2;
    colliders.OnCollidersGenerated.Add(hop, &PlayerColliderForceController::OnCollidersCreated);
}

FallFailHandler& AddFallCheck(SceneObject& root) {
    auto& finder = root.Add<RailFinder>();
    finder.rayPos = root;
    finder.railRayLayer = {Layer::kPlatform};

    auto& fall = root.Add<FallFailHandler>();
    fall.railFinder = finder;
    return fall;
}

void AddCatchUp(const Vehicle& vehicle) {
    auto& boosters = vehicle.root.Add<BoosterCreator>();
    boosters.wheelPlatform = vehicle.drive;
    boosters.platformLayerMask = {Layer::kPlatform};
    boosters.boosterTemplate = BoosterTemplate();
}

PlayerAnimator& AddDancer(const RacerModel& model) {
    auto& dancer = model.rider.Object().Add<PlayerAnimator>();
    dancer.animator = model.rider;
    dancer.stick = model.handlebar;
    dancer.rail = model.seat;
    return dancer;
}

}  // namespace

PlayerVehicle AddPlayerVehicle(Scene& scene, UIPathDrawer& pad) {
    const Vehicle vehicle = AddVehicle(
        scene, {Tag::kPlayer, kPlayerLane, kPlayerLivery, Assets().playerPosition, Assets().playerProgress});
    vehicle.root.Add<PlayerActor>();
    FallFailHandler& fall = AddFallCheck(vehicle.root);
    AddCatchUp(vehicle);

    SceneObject& workshop = scene.AddObject("Rail workshop");
    AddVisibleRails(workshop, pad, vehicle);
    RailClearance& clearance = AddClearance(vehicle);
    for (const RailMount& mount : {vehicle.left, vehicle.right}) {
        AddHop(AddSolidRail(workshop.AddChild("Bench"), pad, mount), vehicle, mount, clearance);
    }
    return {vehicle, fall, AddDancer(vehicle.model)};
}
