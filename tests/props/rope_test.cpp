/*
 * Checks ropes made of jointed rigid bodies, from the spline arithmetic up to dragging a weight
 * with the pointer. The segments' bodies move first, line and tube renderers take their shape from
 * them, and MeshColliderUpdater passes the tube's mesh on to the collider. AddRope therefore comes
 * before Tie and AddTube, which attach to a rope that already exists. Most tests let the rope
 * settle and then compare it with its length or its segments.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "props/mesh_collider_updater.h"
#include "props/mouse_draggable.h"
#include "props/rope_attachers.h"
#include "props/rope_renderers.h"
#include "props_test.h"
#include "support/mesh_checks.h"

using namespace Ropes;

namespace {

class RopeTest : public PropsTest {
protected:
    // Each joint sits half an interval behind its segment, midway to the one before. The defaults
    // give 80 segments with 79 gaps of 0.25, a rope 19.75 long that starts out level. The template
    // captures interval by value because the rope keeps it after this method returns.
    static Rope& AddRope(int segments = 80, Vec3 interval = {0, 0, 0.25f}) {
        return Spawn<Rope>([&](Rope& rope) {
            rope.fragmentCount = segments;
            rope.interval = interval;
            rope.fragmentTemplate = {"Segment", [=](SceneObject& segment) {
                                         segment.Add<RigidBody>().SetDrag(0.3f);
                                         segment.Add<BallJoint>().SetAnchor(-interval / 2.0f);
                                     }};
        });
    }

    // Place runs from 0 at the first segment to 1 at the last. A body that carries the rope is
    // made kinematic, so the rope's weight cannot pull it away; any other body hangs on the rope.
    static RopeAttacher& Tie(RigidBody& body, Rope& rope, float place, bool carriesTheRope) {
        if (carriesTheRope) body.SetKinematic(true);
        auto& attacher = body.Object().Add<RopeAttacher>();
        attacher.rope = rope;
        attacher.ropeAttachPos = place;
        attacher.isDynamic = carriesTheRope;
        return attacher;
    }

    static SceneObject& AddTube(Rope& rope) {
        SceneObject& tube =
            AddMesh(SceneObject::Create("Tube"), nullptr, Material::Lit(Rgb(0xc98a52))).Object();
        tube.Add<RopeMeshRenderer>([&](auto& renderer) {
            renderer.rope = rope;
            renderer.meshSourceToExtrude = MakeDisc(0.1f, 6);
        });
        return tube;
    }

    // Adds up the straight distances between neighbouring segments, so a growing sum means
    // stretched joints. With fewer than two segments it is 0.
    static float LengthOf(const Rope& rope) {
        float length = 0;
        for (int i = 1; i < rope.FragmentCount(); ++i) {
            length += Distance(rope.Fragments()[i - 1]->Position(), rope.Fragments()[i]->Position());
        }
        return length;
    }
};

TEST(CatmullRomSplineTest, PassesThroughItsValuesAndRepeatsItsEnds) {
    std::vector<float> values{0, 1, 2, 3};
    const CatmullRomSpline spline(values);
    // Halfway between two values the weights are -1/16, 9/16, 9/16 and -1/16. At 0.5 the neighbour
    // before the start is the first value again, so the result is (0 + 0 + 9 - 2) / 16 = 0.4375.
    // Places outside the range give the nearest end value.
    for (const Vec2 point : {Vec2(-1, 0), {0.5f, 0.4375f}, {1.5f, 1.5f}, {2.5f, 2.5625f}, {3, 3}, {4, 3}}) {
        EXPECT_FLOAT_EQ(spline.GetValue(point.x), point.y) << point.x;
    }
    // The spline reads the vector it was given instead of a copy, so the change shows at once, and
    // the vector has to outlive the spline.
    values[1] = 7;
    EXPECT_FLOAT_EQ(spline.GetValue(1), 7);

    for (const int perValue : {1, 2, 3, 4}) {
        std::vector<float> samples(3 * perValue + 3);  // Two beyond the end.
        spline.Sample(perValue, samples);
        for (std::size_t k = 0; k < samples.size(); ++k) {
            // Compared for exact equality, so Sample must agree with GetValue to the last bit.
            // With 3 samples per value, sample 4 is the spline at 4/3.
            EXPECT_EQ(samples[k], spline.GetValue(static_cast<float>(k) / static_cast<float>(perValue)))
                << perValue << " " << k;
        }
    }
}

TEST_F(RopeTest, TheDefaultRopeSwingsDownAndHangsWithLittleStretch) {
    Rope& rope = AddRope();
    Tie(AddBall("Hook", {}), rope, 0, true);
    SceneObject& looks = SceneObject::Create("Line");
    const auto& line = looks.Add<LineRenderer>();
    looks.Add<RopeLineRenderer>([&](auto& renderer) { renderer.rope = rope; });

    float longest = 0;
    float furthestBack = 0;
    // Extremes are gathered in every frame, since the greatest stretch and the furthest swing
    // behind the hook come on the way and are gone once the rope hangs still.
    for (int frame = 0; frame < 1200; ++frame) {
        Step();
        longest = std::max(longest, LengthOf(rope));
        furthestBack = std::min(furthestBack, rope.Fragments().back()->Position().z);
    }
    RecordProperty("longest", std::to_string(longest / 19.75f));
    EXPECT_LT(longest, 19.75f * 1.1f);
    EXPECT_LT(furthestBack, -5);
    EXPECT_LT(rope.Fragments().back()->Position().y, -19);
    // The template gives each of the 80 segments a joint, yet only 79 may remain, one for each
    // gap.
    EXPECT_EQ(Scenes::FindAll<BallJoint>().size(), 79);
    // Four points for each of the 79 gaps and one for the end: 79 * 4 + 1 = 317.
    ASSERT_EQ(line.positions.size(), 317);
    EXPECT_THAT(line.positions.back(), IsNear(rope.Fragments().back()->Object().DrawPosition()));
}

TEST_F(RopeTest, ARopeAtRestKeepsItsCurveTillASegmentIsMoved) {
    Physics::SetGravity({});
    Rope& rope = AddRope(4, kRight);
    SceneObject& looks = SceneObject::Create("Line");
    const auto& line = looks.Add<LineRenderer>();
    looks.Add<RopeLineRenderer>([&](auto& renderer) { renderer.rope = rope; });
    Step();
    // This has to be a copy, because line refers to the live renderer whose positions may change
    // with each frame.
    const std::vector<Vec3> atRest = line.positions;
    ASSERT_THAT(atRest.back(), IsNear(Vec3(3, 0, 0)));
    Run(1);
    EXPECT_EQ(line.positions, atRest);

    // Moves the segment through its scene object, not by a force, and the line must notice even
    // though the rope was at rest. The joint may pull the segment back a little, so the last check
    // asks only for a height above 1.
    rope.Fragments().back()->Object().SetPosition({3, 2, 0});
    Step();
    EXPECT_THAT(line.positions.back(), IsNear(rope.Fragments().back()->Object().DrawPosition()));
    EXPECT_GT(line.positions.back().y, 1);
}

TEST_F(RopeTest, ARopeBetweenTwoHooksSagsUnderItsRiderAndItsColliderFollows) {
    Relaunch(WithGraphics());
    AddCamera({2.5f, -2, -11});
    // 29 gaps of 0.25 make 7.25 of rope for hooks that are 5 apart; the spare length lets it sag.
    Rope& rope = AddRope(30, kRight * 0.25f);
    Tie(AddBall("Left hook", {}, 0.2f), rope, 0, true);
    Tie(AddBall("Right hook", {5, 0, 0}, 0.2f), rope, 1, true);
    RigidBody& rider = AddBall("Rider", {}, 0.3f);
    // The rider hangs right on the rope, so its own collider would collide with that of the tube.
    rider.Object().Get<Collider>().SetEnabled(false);
    Tie(rider, rope, 0.25f, false);

    SceneObject& tube = AddTube(rope);
    tube.Add<MeshCollider>();
    tube.Add<MeshColliderUpdater>().sourceMeshFilter = tube.Get<MeshFilter>();
    Run(8);

    // A quarter of the way along 29 gaps is 7.25, which belongs to segment 7.
    EXPECT_THAT(rider.Position(), IsNear(rope.Fragments()[7]->Position(), 0.05f));
    // A hexagon of radius 0.1 has an area of about 0.026, and drawn along 7.25 it encloses about
    // 0.19. Faces turned inwards would make the volume negative.
    EXPECT_GT(EnclosedVolume(*tube.Get<MeshFilter>().SharedMesh()), 0.15f) << "its faces point outwards";
    // The ray falls on the middle of the span. The rope started level at y = 0, so a hit below
    // -1.5 proves that the collider has followed the sagging mesh.
    const auto hit = Physics::Raycast({{2.5f, 5, 0}, kDown});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, rope.FragmentAt(0.5f)->Position().y, 0.25f);
    EXPECT_LT(hit->point.y, -1.5f);
    SavePicture("props-rope");
}

TEST_F(RopeTest, ThePointerDragsAWeightThatHangsOnTheRopeAndLetsItSwingBack) {
    const Camera& camera = AddCamera({0, -2, -10});
    Rope& rope = AddRope(10, kDown * 0.25f);
    Tie(AddBall("Hook", {}, 0.1f), rope, 0, true);
    RigidBody& weight = AddBall("Weight", {0.5f, -2, 0});
    auto& attacher = weight.Object().Add<RopeJointAttacher>();
    attacher.rope = rope;
    attacher.ownJoint = weight.Object().Add<BallJoint>();
    weight.Object().Add<MouseDraggable>();
    Run(4);
    EXPECT_THAT(weight.Position(), IsNear(rope.Fragments().back()->Position(), 0.05f));

    // The press gets a frame of its own at the weight's place on screen, so that the weight is
    // caught before the pointer moves.
    Input::QueuePress(camera.WorldToScreenPoint(weight.Position()));
    Step();
    // The target is about 2.45 from the hook but the rope is only 2.25 long, so the weight cannot
    // get there and the check asks for less.
    Input::QueueMove(camera.WorldToScreenPoint({2.4f, -0.5f, 0}));
    Run(3);
    EXPECT_GT(weight.Position().x, 1.4f);

    Input::QueueReleaseAll();
    EXPECT_TRUE(RunUntil([&] { return weight.Position().x < 0; }, 3));
}

TEST_F(RopeTest, InvalidSettingsAreReportedOnceUnderTheObjectsName) {
    AddRope(0);
    ExpectError("Ropes::Rope): a rope needs at least one segment");

    Spawn<Rope>([](Rope& rope) {
        rope.fragmentTemplate = {"Bead", [](SceneObject& bead) { bead.Add<RigidBody>(); }};
    });
    ExpectError("\"Bead\" has no Joint");

    // Two segments are enough for a rope but not for a tube, so the rope itself is valid and can
    // serve the remaining cases.
    Rope& shortRope = AddRope(2);
    AddTube(shortRope);
    ExpectError("Tube (Ropes::RopeMeshRenderer): a rope needs at least 3 segments");

    Tie(AddBall("Hook", {}), shortRope, 1.5f, true);
    Step(5);
    ExpectError("Hook (RopeAttacher): a place on a rope lies between 0 and 1");

    // Unlike the balls passed to Tie, this object has no body that a joint could hold.
    SceneObject::Create("Loose").Add<RopeJointAttacher>().rope = shortRope;
    Step();
    ExpectError("\"Loose\" has no RigidBody");
}

}  // namespace
