/*
 * Sends strokes through the drawing components of a wheel and checks the splines, tubes and
 * colliders that come out. The fixture wires one pad to a spline drawer, which an attacher and a
 * row of pooled balls follow; handlers keep the latest results in spline, row and meshes for the
 * tests to read after drawing. Strokes are in pad units, 250 to one world unit, so 200 becomes
 * 0.8. Some tests call the resampler, the object placer or the reveal animator directly.
 */
#include "drawing/helper_util.h"
#include "drawing/mesh_drawer_from_ui.h"
#include "drawing/path_collider_creator.h"
#include "drawing/spline_attacher.h"
#include "drawing/spline_object_placer.h"
#include "drawing/spline_user_animator.h"
#include "drawing_test.h"
#include "engine/curves/spline_mesh.h"
#include "engine/physics/physics.h"

namespace {

using namespace Brendix::Draw;
using Points = std::vector<Vec3>;

constexpr float kBallRadius = 0.12f;

/// One side of a wheel: a stroke becomes a spline on a hub, and a row of balls along it.
class WheelShapesTest : public DrawingTest {
protected:
    explicit WheelShapesTest(const EngineSettings& settings = {}) : DrawingTest(settings) {
        const BuildScope scope;
        // The yaw turns the pad's x into the wheel's z and leaves y alone, so a stroke lies in the
        // wheel's YZ plane.
        hub.SetLocalRotation(Euler(0, -90, 0));
        auto& builders = SceneObject::Create("Builders");

        drawer = builders.Add<SplineDrawerFromUI>();
        drawer->uiPathDrawer = pad;
        drawer->splineTemplate = {"Rail", [](SceneObject& root) -> Spline& {
                                      AddMesh(root, nullptr, Material::Lit(Rgb(0x7a4dff)));
                                      root.Add<SplineMesh>();
                                      return root.Add<Spline>();
                                  }};
        drawer->OnSplineGenerated.Add(*this, [this](Spline& made) { spline = made; });

        attacher = builders.Add<SplineAttacher>();
        attacher->splineDrawer = drawer;
        attacher->attachPivotRef = hub;
        attacher->attachParent = wheel.AddChild("Spline Pivot");

        colliders = builders.Add<PathColliderCreator>();
        // This pivot has the hub's position and rotation under the wheel, so the balls fall on the
        // spline, yet a test can scale it without touching the spline.
        colliders->parent = scaler.AddChild("Collider Pivot", {0.5f, 0, 0});
        colliders->parent->SetLocalRotation(hub.LocalRotation());
        colliders->pool = builders.Add<ObjectPool>();
        colliders->pool->objectTemplate = {
            "Ball",
            [](SceneObject& root) { root.AddChild("Solid").Add<SphereCollider>().SetRadius(kBallRadius); }};
        drawer->OnPointsGenerated.Add(*colliders, &PathColliderCreator::GenerateColliders);
        colliders->OnCollidersGenerated.Add(*this, [this](const PathCollidersData& set) { row = set; });
    }

    MeshDrawerFromUI& AddMeshDrawer() {
        return Spawn<MeshDrawerFromUI>([this](MeshDrawerFromUI& meshDrawer) {
            meshDrawer.uiPathDrawer = pad;
            meshDrawer.extrudedMeshTemplate = TubeTemplate();
            meshDrawer.parent = meshDrawer.Object();
            meshDrawer.OnMeshesGenerated.Add(*this,
                                             [this](const MeshDrawerFromUI::Meshes& made) { meshes = made; });
        });
    }

    Points BallPositions() const {
        Points positions;
        for (const Ref<Collider>& ball : row.Colliders()) positions.push_back(ball->Object().Position());
        return positions;
    }

    // Members initialise in this order, before the constructor's body: hub and scaler need wheel
    // to exist, and the wiring needs them all.
    UIPathDrawer& pad = AddPad();
    SceneObject& wheel = SceneObject::Create("Wheel");
    SceneObject& hub = wheel.AddChild("Hub", {0.5f, 0, 0});
    SceneObject& scaler = wheel.AddChild("Scaler");
    Ref<SplineDrawerFromUI> drawer;
    Ref<SplineAttacher> attacher;
    Ref<PathColliderCreator> colliders;

    // The last results reported; the fixture never clears them between strokes. A Ref reads false
    // once its object is destroyed.
    Ref<Spline> spline;
    PathCollidersData row;
    MeshDrawerFromUI::Meshes meshes;
};

TEST_F(WheelShapesTest, ResamplingFillsLongGapsAndLeavesOutTheLastPoint) {
    const auto near = [](float x) { return IsNear(Vec3(x, 0, 0)); };
    // The gaps are 0.1, 0.01 and 0.25. Close points are kept, not merged, and only the last gap is
    // filled, counting from its own start: 0.11, 0.21, 0.31. The final 0.36 is dropped, which is
    // also why a lone point gives nothing.
    const Points points{{0, 0, 0}, {0.1f, 0, 0}, {0.11f, 0, 0}, {0.36f, 0, 0}};
    EXPECT_THAT(HelperUtil::ReorganizePoints(points, 0.1f),
                ElementsAre(near(0), near(0.1f), near(0.11f), near(0.21f), near(0.31f)));
    EXPECT_THAT(HelperUtil::ReorganizePoints(Points(1), 0.1f), IsEmpty());
    // A positive spacing is not enough: adding 1e-20 to a float such as 0.11 leaves it unchanged,
    // so steps that small would never cross a gap.
    for (const float spacing : {0.0f, -1.0f, 1e-20f, NAN}) {
        EXPECT_THROW(HelperUtil::ReorganizePoints(points, spacing), Error) << spacing;
    }
}

TEST_F(WheelShapesTest, AStrokeBecomesTubesThatFaceOutwardsAroundTheirParent) {
    MeshDrawerFromUI& meshDrawer = AddMeshDrawer();
    meshDrawer.generatedExtrudedMeshCount = 2;
    meshDrawer.Object().SetPose({0, 2, 5}, Euler(20, 30, 40));
    Points reported;
    meshDrawer.OnPointsGenerated.Add(*this, [&reported](const PathData& path) { reported = path.Points(); });

    Draw({{-450, 0}, {450, 0}});
    EXPECT_THAT(meshes, IsEmpty());

    Draw(Arc(200, 300));
    ASSERT_EQ(meshes.size(), 2);
    EXPECT_THAT(reported.front(), IsNear(Vec3(0.8f, 0, 0)));
    EXPECT_EQ(meshDrawer.Object().Child(3).Name(), "Path Creator Copy 1");
    EXPECT_EQ(MeshOn(meshes[0]->Object()).Vertices(), MeshOn(meshes[1]->Object()).Vertices());

    const auto sections = meshes[0]->Extrusions();
    EXPECT_EQ(sections.size(), 58);
    // The parent's position counts but its rotation does not: (0.8, 0, 0) under a parent at (0, 2,
    // 5) comes out at (0.8, 2, 5).
    EXPECT_THAT(sections.front().Position(), IsNear(Vec3(0.8f, 2, 5)));
    for (const auto& section : sections)
        EXPECT_NEAR(Distance(section.Position(), Vec3(0, 2, 5)), 0.8f, 0.005f);
    // The area of a regular octagon whose corners lie kRailRadius from its centre; times the
    // path's length of 3.34 it gives the tube's volume.
    const float crossSection = 2 * std::sqrt(2.0f) * kRailRadius * kRailRadius;
    EXPECT_NEAR(EnclosedVolume(MeshOn(meshes[0]->Object()), {1, 1, 1}), 3.34f * crossSection, 0.002f);
}

class RailsPictureTest : public WheelShapesTest {
protected:
    RailsPictureTest() : WheelShapesTest(WithGraphics()) {}
};

TEST_F(RailsPictureTest, BothKindsOfRailSurviveCornersAndHairpins) {
    AddMeshDrawer().Object().SetPosition({0, 1.6f, 0});
    hub.SetPose({-1, -1, 0}, {});
    AddCamera({1, 1.2f, -5}, {0, -0.3f, 0});
    // Holds a step of a single unit, from (-100, 50) to (-100, 51), and a full reversal at (0,
    // 150), where the path runs back over itself.
    const Stroke stroke{{-250, -100}, {-250, 100}, {-150, -50}, {-100, 50}, {-100, 51}, {0, 50},
                        {0, 150},     {0, 50},     {60, 20},    {90, -20},  {90, -100}};
    Draw(stroke);
    Hold(Line({-100, 0}, {100, 50}));

    EXPECT_GT(EnclosedVolume(MeshOn(meshes.at(0)->Object())), 0.08f);
    EXPECT_GT(EnclosedVolume(MeshOn(spline->Object())), 0.12f);
    SavePicture("drawing_rails");
}

TEST_F(WheelShapesTest, CollidersLieOnTheHungSplineAndTurnWithTheWheel) {
    wheel.SetPose({0, 3, 10}, Euler(-90, 0, 0));
    Draw({{-400, 0}, {-100, 0}, {200, 0}, {210, 0}});

    // The pad's x runs along the wheel's z, which points up for now.
    ASSERT_GE(row.Colliders().size(), 25);
    // The stroke is 610 units long, which is 2.44 above the hub's 3. The last ball stops at 2.4,
    // the point at 200, because resampling drops the final point.
    EXPECT_THAT(spline->EvaluatePosition(1), IsNear(Vec3(0.5f, 5.44f, 10)));
    EXPECT_THAT(BallPositions().front(), IsNear(Vec3(0.5f, 3, 10)));
    EXPECT_THAT(BallPositions().back(), IsNear(Vec3(0.5f, 5.4f, 10)));

    wheel.SetRotation({});
    EXPECT_THAT(BallPositions().back(), IsNear(Vec3(0.5f, 3, 12.4f)));
}

TEST_F(WheelShapesTest, ADrawingOnAShrunkenPivotGivesCollidersOfTheNormalSize) {
    wheel.SetPose({0, 3, 10}, Euler(37, 0, 0));
    const Stroke stroke = Arc(200, 200);
    Draw(stroke);
    const Points expected = BallPositions();

    // A scale of zero has no inverse, so placing the balls cannot depend on undoing the pivot's
    // scale.
    for (const Vec3 scale : {Vec3(0.4f, 0.4f, 1), Vec3(0)}) {
        for (const bool restoredFirst : {true, false}) {
            colliders->parent->SetLocalScale(scale);
            Step();
            // The pivot regains its size either before or after the stroke; both orders must end
            // with the same row.
            if (restoredFirst) colliders->parent->SetLocalScale(Vec3(1));
            Draw(stroke);
            colliders->parent->SetLocalScale(Vec3(1));

            const Points positions = BallPositions();
            ASSERT_EQ(positions.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(positions[i], IsNear(expected[i]));
            // The ray starts one unit beside the ball's centre, at right angles to the row's
            // plane, so a ball of full size is hit at 1 - 0.12 = 0.88.
            const auto hit = Physics::Raycast({expected[9] + kRight, -kRight});
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 1 - kBallRadius, 0.005f);
        }
    }
    // Five strokes leave one row's worth spawned, so each new row must replace the one before.
    EXPECT_EQ(colliders->pool->SpawnedCount(), expected.size());
}

TEST_F(WheelShapesTest, TheRowSurvivesLosingItsParentAndABadSpacing) {
    Draw(Arc(200, 200));
    row.Parent()->DestroyImmediately();
    Draw(Arc(200, 200));
    EXPECT_EQ(row.Parent()->Name(), "Colliders Parent");

    // The failure surfaces as a logged error rather than an exception from Draw, and the earlier
    // row stays spawned.
    colliders->spacing = 0;
    Draw(Arc(200, 200));
    ExpectError("spacing");
    EXPECT_EQ(colliders->pool->SpawnedCount(), 39);
}

TEST_F(WheelShapesTest, TheLeastSpacingBoundsTheCollidersOfASlowStroke) {
    colliders->leastSpacing = 0.08f;
    Draw(Arc(200, 300, 4000));
    EXPECT_GT(spline->LocalPoints().size(), 3000);
    // A length of 3.34 at 0.08 apart makes about 42 balls, while the spline keeps its thousands of
    // points.
    EXPECT_NEAR(static_cast<double>(row.Colliders().size()), 42, 1);
}

TEST_F(WheelShapesTest, ASplineHangsByAPercentOrByItsCentre) {
    const Stroke corner{{0, 0}, {400, 0}, {400, 240}};
    attacher->splineAttachPos = 0.5f;
    Draw(corner);
    // Half way is the corner, point 1 of 0 to 2, although the legs are 1.6 and 0.96 long: the
    // percent counts segments, not distance.
    EXPECT_THAT(spline->WorldPoints()[1], IsNear(hub.Position()));

    attacher->useCenterForAttach = true;
    Draw(corner);
    // The centre is that of the bounding box, 1.6 by 0.96, not the average of the points. It wins
    // over splineAttachPos, still 0.5 here.
    EXPECT_THAT(spline->WorldPoints()[0], IsNear(hub.Position() - Vec3(0, 0.48f, 0.8f)));
}

TEST_F(WheelShapesTest, EveryFinishedStrokeRemovesTheSplineBefore) {
    drawer->animate = true;
    Draw(Arc(200, 200));
    const Ref<Spline> first = spline;
    EXPECT_LT(first->Object().LocalScale().x, 0.1f);
    Run(0.3f);
    EXPECT_EQ(first->Object().LocalScale(), Vec3(1));

    Draw(Arc(200, 200));
    // With animate on, the old spline outlives the stroke that replaces it and is gone only after
    // the animation.
    EXPECT_TRUE(first);
    Run(0.3f);
    EXPECT_FALSE(first);

    drawer->animate = false;
    Draw({{-450, 0}, {450, 0}});
    EXPECT_FALSE(spline);
}

TEST_F(WheelShapesTest, ThePlacerLaysARowAtEachBuild) {
    Spline& line = drawer->CreateNewSpline({{0, 0, 0}, {0.35f, 0, 0}});
    auto& placer = line.Object().Add<SplineObjectPlacer>();
    placer.pool = colliders->pool;
    Step(2);
    ASSERT_EQ(line.Object().ChildCount(), 3);
    EXPECT_THAT(line.Object().Child(2).Position(), IsNear(Vec3(0.2f, 0, 0)));

    // A build adds a row without removing the last, so three objects become six. Without the Clear
    // below, those six would still be there after the failed build.
    line.RebuildImmediate();
    EXPECT_EQ(line.Object().ChildCount(), 6);

    placer.Clear();
    placer.spacing = 0;
    line.RebuildImmediate();
    ExpectError("spacing");
    EXPECT_EQ(line.Object().ChildCount(), 0);
}

TEST_F(WheelShapesTest, TheAnimatorRevealsATubeAndFinishesWhenDisabled) {
    auto& tube = drawer->CreateNewSpline({{0, 0, 0}, {2, 0, 0}}).Object().Get<SplineMesh>();
    // The settings go in through the callback so that autoStartOnEnable is already set when the
    // component is enabled.
    auto& animator = tube.Object().Add<SplineUserAnimator>([&tube](SplineUserAnimator& reveal) {
        reveal.splineUser = tube;
        reveal.autoStartOnEnable = true;
    });
    Step(5);
    // Half of the tube's length of 2 is revealed by now, and its bounds reach one radius past the
    // cut.
    EXPECT_NEAR(tube.Tube().LocalBounds().max.x, 1 + tube.radius, 0.01f);

    animator.Animate();
    EXPECT_EQ(tube.ClipTo(), 0);
    Step();
    animator.SetEnabled(false);
    EXPECT_EQ(tube.ClipFrom(), 0);
    EXPECT_EQ(tube.ClipTo(), 1);
}

}  // namespace
