/*
 * Assembles the rival from the common vehicle, ready-made rails, a driver that switches them and a
 * block of ice. Each side gets its own pool of inactive rails, built up front from the same
 * shapes. The driver's timer points at the switching component on the root, whose update event
 * goes on to the component that pushes the body up. The driver and the ice both start inactive.
 */
#include "content/vehicles/rival_vehicle.h"

#include "content/game_assets.h"
#include "content/lanes.h"
#include "content/layers.h"
#include "content/shapes/rival_shapes.h"
#include "drawing/helper_util.h"
#include "engine/render/mesh_renderer.h"
#include "race/ai_actor.h"
#include "race/ai_difficulty_initializer.h"
#include "race/ai_rail_force_controller.h"
#include "race/ai_rails_updater.h"
#include "race/ai_teleporter.h"

namespace {

/// World units between two colliders of a rail.
constexpr float kColliderSpacing = 0.14f;
/// Of its wheel against the player's. It never stops to think or to draw, so it can afford to be slower.
constexpr float kFirstPace = 0.64f;
constexpr float kLastPace = 0.78f;
/// On the first levels a player learns to draw, and even a stroke that only just counts should win.
constexpr int kLearningLevels = 3;
constexpr float kLearningPace = 0.4f;

// Up to level 3 the pace is a flat 0.4; from level 4 on it is taken between 0.64 and 0.78 by the
// level ratio.
float Pace() {
    const bool isLearning = Assets().levelSystem.CurrentLevelNumber() <= kLearningLevels;
    return isLearning ? kLearningPace : Assets().gameConfig.LerpByLevelRatio(kFirstPace, kLastPace);
}

void AddRail(SceneObject& pool, const RivalShape& shape, const MaterialPtr& material) {
    std::vector<Vec3> corners;
    for (const Vec2 point : shape.outline) corners.emplace_back(point, 0);
    std::vector<Vec3> points = Brendix::Draw::HelperUtil::ReorganizePoints(corners, kColliderSpacing);
    // Ends the rail exactly on the outline's last corner, whatever the even spacing leaves over.
    // The outline must have at least one point.
    points.push_back(corners.back());

    SceneObject& object = pool.AddChild(shape.name);
    // Switched off before the parts are added, so that the reveal, which starts on enable, waits
    // until the rail is brought into use.
    object.SetActive(false);
    auto& spline = object.Add<Spline>();
    spline.SetLocalPoints(points);

    // The colliders sit on the tube, so they grow and shrink with it.
    SceneObject& tubeObject = object.AddChild("Tube");
    AddMesh(tubeObject, nullptr, material).castsShadows = true;
    for (const Vec3 point : points) AddRailCollider(tubeObject, point);
    auto& tube = tubeObject.Add<SplineMesh>();
    tube.radius = kRailRadius;
    tube.sides = 6;
    tube.ringSpacing = kColliderSpacing;

    auto& reveal = tubeObject.Add<SplineUserAnimator>();
    reveal.splineUser = tube;
    reveal.autoStartOnEnable = true;

    auto& rail = object.Add<Rail>();
    rail.spline = spline;
    rail.splineMesh = tube;
    rail.splineUserAnimator = reveal;
}

RailPool& AddRailPool(SceneObject& root, const MaterialPtr& material) {
    SceneObject& pool = root.AddChild("Spare rails");
    for (const RivalShape& shape : RivalShapes()) AddRail(pool, shape, material);
    return pool.Add<RailPool>();
}

RailUpdater& AddRailUpdater(const RailMount& mount) {
    auto& updater = mount.reference.Add<RailUpdater>();
    // Hangs below the scaler and so turns with the wheel, while the reference does not spin and
    // gives a new rail its upright pose.
    updater.parent = mount.scaler.Object().AddChild("Pivot");
    updater.pivotRef = mount.reference;
    return updater;
}

AIRailsUpdater& AddRailSwitching(const Vehicle& vehicle) {
    const MaterialPtr material = Material::Lit(kRivalLivery.rails);
    auto& rails = vehicle.root.Add<AIRailsUpdater>();
    // One pool for each side, because a rail object can hang in one place at a time and both sides
    // may need the same shape.
    rails.railPoolLeft = AddRailPool(vehicle.root, material);
    rails.railPoolRight = AddRailPool(vehicle.root, material);
    rails.railUpdaterLeft = AddRailUpdater(vehicle.left);
    rails.railUpdaterRight = AddRailUpdater(vehicle.right);

    auto& hop = vehicle.root.Add<AIRailForceController>();
    hop.body = vehicle.body;
    rails.OnRailsUpdated.Add(hop, &AIRailForceController::AddUpForce);
    return rails;
}

SceneObject& AddDriver(const Vehicle& vehicle) {
    SceneObject& driver = vehicle.root.AddChild("Driver");
    // Off before anything is added, so that its components do not start during the build. The
    // switching itself sits on the root and stays active.
    driver.SetActive(false);

    auto& timer = driver.Add<AIRailsController>();
    timer.railsUpdater = AddRailSwitching(vehicle);

    auto& power = driver.Add<Brendix::Solvane::AIPowerSetup>();
    power.aiRailsController = timer;
    power.wheelHinge = vehicle.hinge;

    auto& difficulty = driver.Add<AIDifficultyInitializer>();
    difficulty.aiPowerSetup = power;
    difficulty.powerConfig = Assets().rivalPower;
    return driver;
}

FreezeActor& AddFreeze(const Vehicle& vehicle) {
    auto& freeze = vehicle.root.Add<FreezeActor>();
    freeze.body = vehicle.body;
    freeze.ice = AddIceBlock(vehicle.root);
    freeze.ice->SetActive(false);
    return freeze;
}

}  // namespace

RivalVehicle AddRivalVehicle(Scene& scene) {
    const Vehicle vehicle = AddVehicle(
        scene, {Tag::kEnemy, kRivalLane, kRivalLivery, Assets().rivalPosition, Assets().rivalProgress});
    // Scales the motor that AddVehicle gives to both vehicles, so it must come after that call. A
    // pace of 0.64 turns the target of 8 degrees into 5.12.
    vehicle.hinge.motor.targetVelocity *= Pace();
    vehicle.root.Add<AIActor>();
    vehicle.root.Add<AITeleporter>().platformLayerMask = {Layer::kPlatform};
    return {vehicle, AddDriver(vehicle), AddFreeze(vehicle)};
}
