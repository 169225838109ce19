/*
 * Builds three obstacles from physics bodies, each under its own child of `parent`. The wall is a
 * grid of kinematic bricks watched by one shape: a tripwire tells the shape to break them all, and
 * `Scatter` throws each broken brick. The rope makes its segments from a template and is tied to a
 * hook and a knot. The spinner is a single body kept turning by a constant torque. Bricks, rope
 * segments and paddles get their layer and mass from `AddLooseBody`.
 */
#include "content/platforms/toys.h"

#include "content/art/model.h"
#include "content/art/pickup_models.h"
#include "content/game_assets.h"
#include "content/lanes.h"
#include "content/platforms/sensor.h"
#include "content/sounds/sounds.h"
#include "engine/physics/collider.h"
#include "props/constant_torque.h"
#include "props/rope_attachers.h"
#include "props/rope_renderers.h"
#include "props/softy_shape_colorizer.h"

using namespace Brendix::Softy;

namespace {

constexpr Vec3 kBrick{0.85f, 0.55f, 0.4f};
constexpr IVec2 kBricks{3, 4};
/// A brick thrown off the lane falls for good; this far down, no view of the race can see it.
constexpr float kBrickDropToVanish = 30;

constexpr float kRopeTop = 4;
constexpr int kRopeSegments = 8;
constexpr float kSegmentLength = 0.4f;

constexpr float kSpinnerHeight = 2.7f;
constexpr Vec3 kPaddle{2, 2.4f, 0.16f};

RigidBody& AddLooseBody(SceneObject& object, float mass) {
    object.SetLayer(Layer::kDebris);
    auto& body = object.Add<RigidBody>();
    body.SetMass(mass);
    return body;
}

// Kinematic until the wall bursts, so that a wall that nobody has reached costs nothing.
void AddBrick(SceneObject& wall, Vec3 position, const MeshBuilder& mesh) {
    SceneObject& object = AddProp(wall, "Brick", position, mesh);
    auto& brick = object.Add<SoftyFragment>();
    brick.body = AddLooseBody(object, 0.015f);
    brick.body->SetKinematic(true);
    brick.renderer = object.Get<MeshRenderer>();
    brick.jointConfig = Assets().brickJoints;
    brick.breakForce = 4.5f;
    brick.dropToVanish = kBrickDropToVanish;
    // The grid steps by a full brick, so the smaller box leaves gaps of 0.034 across and 0.022 up,
    // and neighbours' colliders don't touch at rest.
    object.Add<BoxCollider>().SetSize(kBrick * 0.96f);
}

/// Throws a brick forward and off the lane, the harder the further out and up it sat.
void Scatter(const SceneObject& wall, SoftyFragment& brick) {
    const Vec3 offset = brick.Object().Position() - wall.Position();
    // The sine pushes the middle column sideways too, though its x offset is 0: by 0.98, -0.83,
    // 0.56 and -0.2 from the bottom row up. The top brick at x 0.85, y 1.925 gets 2.98 - 0.2 =
    // 2.78 sideways and 5.925 forward.
    const float sideways = offset.x * 3.5f + std::sin(offset.y * 5);
    brick.Body().AddForce({sideways, offset.y, 4 + offset.y}, ForceMode::VelocityChange);
    brick.Body().SetAngularVelocity({5, sideways, -sideways});
}

void BuildRopeSegment(SceneObject& segment) {
    AddLooseBody(segment, 0.02f).SetDrag(0.6f);
    segment.Add<SphereCollider>().SetRadius(0.16f);
    // The joint sits 0.2 above the centre, halfway to the segment above.
    segment.Add<BallJoint>().SetAnchor(kUp * (kSegmentLength / 2));
}

// Puts the visible rope beside `rope`, under the same parent, so the rope's object must have one.
void AddRopeLooks(Ropes::Rope& rope) {
    SceneObject& looks = AddProp(*rope.Object().Parent(), "Rope looks", {}, MeshBuilder());
    looks.Get<MeshRenderer>().SharedMaterial()->color = Rgb(0xf2d49b);
    auto& renderer = looks.Add<Ropes::RopeMeshRenderer>();
    renderer.rope = rope;
    renderer.meshSourceToExtrude = MakeDisc(0.07f, 5);
    renderer.splineFactor = 2;
}

// `place` runs along the rope, from 0 at the hook to 1 at the knot.
void TieToRope(SceneObject& object, Ropes::Rope& rope, float place, bool carriesTheRope) {
    object.Add<RigidBody>().SetKinematic(true);
    auto& attacher = object.Add<RopeAttacher>();
    attacher.rope = rope;
    attacher.ropeAttachPos = place;
    attacher.isDynamic = carriesTheRope;
}

}  // namespace

void AddSoftWall(SceneObject& parent, Vec3 ground) {
    SceneObject& wall = parent.AddChild("Soft wall", ground);
    const MeshBuilder mesh = MeshBuilder().Box({}, kBrick * 0.96f);
    for (int row = 0; row < kBricks.y; ++row) {
        for (int column = 0; column < kBricks.x; ++column) {
            // Centres the columns at x -0.85, 0 and 0.85. The half row puts the lowest centres at
            // 0.275, so those bricks stand on the ground.
            AddBrick(wall, Vec3(column - (kBricks.x - 1) / 2.0f, row + 0.5f, 0) * kBrick, mesh);
        }
    }

    auto& shape = wall.Add<SoftyShape>();
    // Must match the layer that `AddLooseBody` gives the bricks.
    shape.softyFragmentMask = {Layer::kDebris};
    shape.raycastRadius = kBrick.x * 0.55f;
    // `std::cref` keeps `std::bind_front` from storing a copy of the wall.
    shape.OnBreakAnyFragment.Add(wall, std::bind_front(Scatter, std::cref(wall)));
    shape.OnAllFragmentsBroken.Add(wall, [&wall] { Sounds::PlayNearPlayer(Sounds::kCrash, wall); });

    auto& colors = wall.Add<SoftyShapeColorizer>();
    colors.softyShape = shape;
    colors.gradient = {{{0, Rgb(0xff5fa8)}, {0.45f, kGold}, {0.9f, Rgb(0x43d1c0)}}};
    colors.orderByY = true;

    // Whatever touches it first sets it off, and a rail may be far ahead of its hull.
    SceneObject& skin = wall.AddChild("Skin");
    Brendix::Interactables::BasicInteractable& hit = AddTripwire(skin, {kLaneWidth, 6, kBrick.z + 0.5f});
    skin.SetLayer(Layer::kVehicleSensor);
    hit.onTriggerEnter.Add(shape, &SoftyShape::BreakAllFragments);
}

void AddHangingRope(SceneObject& parent, Vec3 ground) {
    SceneObject& gantry = parent.AddChild("Hanging rope", ground);
    AddGantryModel(gantry, kRopeTop);

    auto& rope = gantry.AddChild("Rope", kUp * kRopeTop).Add<Ropes::Rope>();
    rope.fragmentTemplate = {"Rope segment", BuildRopeSegment};
    rope.fragmentCount = kRopeSegments;
    // Eight steps of 0.4 make a rope of 3.2, so from a hook at 4 it ends about 0.8 above the
    // ground.
    rope.interval = kDown * kSegmentLength;
    AddRopeLooks(rope);

    TieToRope(gantry.AddChild("Hook", kUp * kRopeTop), rope, 0, true);
    TieToRope(AddProp(gantry, "Knot", kUp, MeshBuilder().Paint(Rgb(0xff5252)).Ball({}, 0.3f)), rope, 1,
              false);
}

void AddSpinner(SceneObject& parent, Vec3 ground) {
    SceneObject& mill = parent.AddChild("Spinner", ground);
    AddGantryModel(mill, kSpinnerHeight);

    // The same slab turned a quarter about x, which makes a cross of four blades. Its mesh is
    // shrunk by 1% so that the side faces of the two slabs don't share a plane and flicker.
    const Vec3 crossPaddle{kPaddle.x, kPaddle.z, kPaddle.y};
    const MeshBuilder mesh =
        MeshBuilder().Paint(kGold).Box({}, kPaddle).Paint(Rgb(0xff5fa8)).Box({}, crossPaddle * 0.99f);
    SceneObject& paddles = AddProp(mill, "Paddles", kUp * kSpinnerHeight, mesh);

    RigidBody& body = AddLooseBody(paddles, 0.08f);
    body.SetAngularDrag(2.4f);  // Holds it to an idle pace, yet lets a vehicle swat it round.
    body.FreezePosition(kAllAxes);
    // Leaves just the turn about x. The blades reach 1.2 from the axle at 2.7, so they sweep
    // heights from 1.5 to 3.9.
    body.FreezeRotation({.y = true, .z = true});
    for (const Vec3 size : {kPaddle, crossPaddle}) paddles.Add<BoxCollider>().SetSize(size);

    auto& motor = paddles.Add<ConstantTorque>();
    motor.body = body;
    motor.torqueForce = -kRight * 6.0f;  // The lower paddle sweeps down the track.
    motor.maxAngularVelocity = 12;
}
