#include "content/platforms/ball_trap.h"

#include "content/art/environment.h"
#include "content/art/model.h"
#include "content/art/pickup_models.h"
#include "content/game_assets.h"
#include "content/platforms/sensor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "track/physic_culling.h"
#include "track/platform_ball_setup.h"
#include "track/trap_balls.h"

namespace {

constexpr float kBallRadius = 0.45f;
constexpr float kBallSpacing = 2 * kBallRadius + 0.05f;
constexpr float kHopperHeight = 3.6f;
/// Far enough ahead of the hopper for the balls to land in front of the vehicle.
constexpr float kTripDistance = 6;

void AddLooks(SceneObject& ball) {
    auto& looks = ball.Add<PlatformBallSetup>();
    looks.currentEnv = Assets().environment;
    for (const Environment& environment : Environments()) {
        MeshBuilder mesh;
        environment.addBall(mesh.Place({}, Euler(20, 0, 30), Vec3(kBallRadius)));
        looks.ballsByEnv.push_back(
            {AddProp(ball, environment.name, {}, mesh), std::string(environment.name)});
    }
}

void AddBall(SceneObject& trap, Vec3 position) {
    SceneObject& ball = trap.AddChild("Ball", position);
    ball.SetLayer(Layer::kDebris);
    AddLooks(ball);

    auto& body = ball.Add<RigidBody>();
    body.SetMass(0.12f);

    body.SetMaxAngularVelocity(20);
    body.SetKinematic(true);  // Until the player is near.

    auto& sphere = ball.Add<SphereCollider>();
    sphere.SetRadius(kBallRadius);
    sphere.SetSharedMaterial(
        MakePhysicMaterial({.friction = 0.4f, .bounciness = 0.45f, .bounceCombine = Combine::Maximum}));

    // Wide enough that no ball is seen to freeze.
    auto& culling = ball.Add<PhysicCulling>();
    culling.body = body;
    culling.positiveDistTolerance = 45;
    culling.negativeDistanceTolerance = 25;
}

}  // namespace

void AddBallTrap(SceneObject& parent, Vec3 ground, int ballCount) {
    SceneObject& object = parent.AddChild("Ball trap", ground);
    const float length = ballCount * kBallSpacing;
    for (int i = 0; i < ballCount; ++i) {
        // Off the middle, so that a vehicle shoves them over the edge rather than all the way to the finish.
        const float x = i % 2 == 0 ? 0.12f : -0.12f;
        AddBall(object, {x, kHopperHeight + kBallRadius + 0.05f, (i + 0.5f) * kBallSpacing - length / 2});
    }

    SceneObject& trapdoor = AddHopperModel(object, length + 0.2f, kHopperHeight);
    trapdoor.SetLayer(Layer::kObstacle);
    trapdoor.Add<BoxCollider>().SetSize({1, 0.1f, length});

    auto& trap = object.Add<TrapBalls>();
    trap.OnDropBalls.Add(trapdoor, &SceneObject::SetActive, false);
    AddTripwire(object.AddChild("Tripwire", {0, 0, -kTripDistance / 2}), {1, 16, kTripDistance})
        .onTriggerEnter.Add(trap, &TrapBalls::DropBalls);
}
