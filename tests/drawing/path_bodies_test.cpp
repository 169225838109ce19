/*
 * Follows strokes from the pad, or rays from the camera, to paths in the world and to the bands,
 * arrows and physics bodies built along them. PathBodiesTest holds one path object and one pivot,
 * and each test adds to the path the parts it needs; these rebuild themselves when the path is
 * updated. MultiStrokeBodyTest adds a pad for several strokes and a builder that makes one body
 * per stroke and hangs the whole on the pivot. Points, volumes and counts are compared with values
 * worked out from the strokes.
 */
#include "drawing/multi_path_creator_from_ui.h"
#include "drawing/path_creator_from_ui.h"
#include "drawing/path_creator_pivot_attacher.h"
#include "drawing/path_creator_ray_drawer.h"
#include "drawing/path_mesh_renderer.h"
#include "drawing/path_objects_renderer.h"
#include "drawing_test.h"
#include "engine/physics/physics.h"

namespace {

using Brendix::Draw::PathCreatorFromUI;

class PathBodiesTest : public DrawingTest {
protected:
    PathBodiesTest() : DrawingTest(WithGraphics()) {}

    static PathCreator& AddFlatPath(SceneObject& object) {
        auto& creator = object.Add<PathCreator>();
        // Two points, both at the origin: a path without length that stands in until a test sets
        // or draws one.
        creator.SetBezier(BezierPath(std::vector<Vec3>(2), PathSpace::Xy));
        return creator;
    }

    static PathMeshRenderer& AddBand(SceneObject& object) {
        auto& band = object.Add<PathMeshRenderer>();
        // Measured from the path to either side, so the band is 0.2 wide.
        band.pathWidth = 0.1f;
        band.thickness = 0.4f;
        band.pathMaterial = Material::Lit(Rgb(0xffc928));
        band.undersideMaterial = Material::Lit(Rgb(0xe0452b));
        return band;
    }

    PathObjectsRenderer& AddArrows(float spacing) {
        auto& arrows = creator.Object().Add<PathObjectsRenderer>();
        arrows.holder = SceneObject::Create("Arrows");
        arrows.spacing = spacing;
        arrows.objectTemplate = {
            "Arrow", [](SceneObject& root) {
                MeshBuilder arrow;
                // The cone points along +z, so a picture shows which way each object faces.
                arrow.Paint(Rgb(0x1f9e5a)).Cone({0, 0.2f, 0}, {0, 0.2f, 0.35f}, 0.12f, 0);
                AddMesh(root, arrow.Build());
            }};
        return arrows;
    }

    PathCreatorFromUI& DrawFromPad() {
        auto& pad = AddPad();
        return Spawn<PathCreatorFromUI>([&](PathCreatorFromUI& fromPad) {
            fromPad.uiPathDrawer = pad;
            fromPad.pathCreator = creator;
        });
    }

    PathCreatorPivotAttacher& AddAttacher() {
        return creator.Object().Add<PathCreatorPivotAttacher>([this](PathCreatorPivotAttacher& attacher) {
            attacher.pathCreator = creator;
            attacher.parentPivot = pivot;
        });
    }

    void SetPath(BezierPath path) {
        creator.SetBezier(std::move(path));
        // Makes the parts on the path follow the new shape before the test looks at them.
        creator.TriggerPathUpdate();
    }

    PathCreator& creator = AddFlatPath(SceneObject::Create("Path"));
    SceneObject& pivot = SceneObject::Create("Pivot");
};

TEST_F(PathBodiesTest, AStrokeBecomesAPathOnThePivotWithABandAndObjectsAlongIt) {
    AddCamera({2, 3, -8}, {0, -1, 0});
    pivot.SetPosition({1.3f, 0.5f, 0});
    PathCreatorFromUI& fromPad = DrawFromPad();
    AddAttacher();
    const PathMeshRenderer& band = AddBand(creator.Object());
    const PathObjectsRenderer& arrows = AddArrows(0.7f);

    Draw(Line({-450, 0}, {450, 0}));
    // The second stroke replaces the path of the first and does not lengthen it.
    Draw(Arc(180, 300));
    EXPECT_NEAR(creator.Path().Length(), 6, 0.02f);
    EXPECT_EQ(creator.Bezier().Space(), PathSpace::Xy);
    EXPECT_THAT(creator.Path().Point(0), IsNear(Vec3(1.3f, 0.5f, 0)));
    // The band's first corner lies half a width, 0.1, beside the start of the path; the rest of
    // the tolerance is for rounding.
    EXPECT_THAT(MeshOn(band.Holder()).Vertices()[0], IsNear(Vec3(1.3f, 0.5f, 0), 0.11f));
    // Arrows stand at 0, 0.7 and so on up to 5.6, which makes nine on a path of length 6.
    EXPECT_EQ(arrows.Holder().ChildCount(), 9);
    SavePicture("drawing_path_renderers");

    fromPad.SetEnabled(false);
    // Disabling the component cuts the path back to a single point, but the arrows already laid
    // stay.
    EXPECT_EQ(creator.Path().NumPoints(), 1);
    EXPECT_EQ(arrows.Holder().ChildCount(), 9);
}

TEST_F(PathBodiesTest, ThePivotCanGoToThePathButNotToAVertexThatIsMissing) {
    PathCreatorPivotAttacher& attacher = AddAttacher();
    attacher.attachType = AttachType::PivotToPath;
    attacher.attachNodeIndex = 1;
    // The path hangs below the pivot, so its start is checked as well: moving the pivot to vertex
    // 1 must not drag the path along. The second round begins with a pivot that has already been
    // moved.
    for (const float x : {1.0f, 2.0f}) {
        SetPath(BezierPath({{x, 0, 0}, {x, 0.05f, 0}}));
        EXPECT_THAT(pivot.Position(), IsNear(Vec3(x, 0.05f, 0)));
        EXPECT_THAT(creator.Path().Point(0), IsNear(Vec3(x, 0, 0)));
    }

    // The path has vertices 0 and 1, so these indices lie just past either end. The pivot has to
    // stay where the last valid round left it, at x = 2.
    for (const int index : {2, -1}) {
        attacher.attachNodeIndex = index;
        SetPath(BezierPath({{5, 0, 0}, {5, 0.05f, 0}}));
        ExpectError("no vertex");
        EXPECT_THAT(pivot.Position(), IsNear(Vec3(2, 0.05f, 0)));
        EXPECT_EQ(creator.Object().Parent().Get(), &pivot);
    }
}

TEST_F(PathBodiesTest, ABandAroundALoopIsAClosedSolidThatFacesOutwards) {
    PathMeshRenderer& band = AddBand(creator.Object());
    // A negative width must give the same solid as a positive one. If it turned the faces inwards,
    // the volume below would come out negative.
    band.pathWidth = -0.1f;
    band.enableCollision = true;
    SetPath(BezierPath({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, PathSpace::Xz, true));

    // The volume is that of a straight bar as long as the path, 0.2 wide and 0.4 thick.
    EXPECT_NEAR(EnclosedVolume(MeshOn(band.Holder()), {3, 2, 1}), creator.Path().Length() * 0.2f * 0.4f,
                0.005f);
    EXPECT_EQ(band.Holder().Get<MeshRenderer>().SharedMaterials().size(), 3);
    const auto hit = Physics::Raycast({{1.02f, 2, 0.03f}, kDown});
    ASSERT_TRUE(hit);
    // The ray lands on the band's upper face at the height of the path itself, so the thickness
    // extends downwards from there.
    EXPECT_NEAR(hit->point.y, 0, 0.02f);
}

TEST_F(PathBodiesTest, AFlattenedBandFacesUpOnASlope) {
    PathMeshRenderer& band = AddBand(creator.Object());
    for (const bool flatten : {false, true}) {
        band.flattenSurface = flatten;
        SetPath(BezierPath({{0, 0, 0}, {0, 3, 4}}));
        // The path climbs 3 for every 4 it goes forward, over a length of 5, so the normal square
        // to it is (0, 4/5, -3/5). Flattened, the surface faces straight up.
        EXPECT_THAT(MeshOn(band.Holder()).Normals()[8], IsNear(flatten ? kUp : Vec3(0, 0.8f, -0.6f)));
    }
}

TEST_F(PathBodiesTest, ObjectsLieAtWholeStepsShortOfTheEnd) {
    PathObjectsRenderer& arrows = AddArrows(3);
    // With a spacing of 3, a length of 1 has room for the start alone. A length of 6 gets objects
    // at 0 and 3 but none on the end itself, and 7 gets 0, 3 and 6.
    for (const auto& [length, count] : {std::pair(1.0f, 1), {6.0f, 2}, {7.0f, 3}}) {
        SetPath(BezierPath({{0, 0, 0}, {length, 0, 0}}));
        ASSERT_EQ(arrows.Holder().ChildCount(), count);
    }
    // The third object stands at x = 6, and one unit along its own forward axis is x = 7, so it
    // faces along the path.
    EXPECT_THAT(arrows.Holder().Child(2).ToWorld(kForward), IsNear(Vec3(7, 0, 0)));

    arrows.spacing = 0;
    creator.TriggerPathUpdate();
    ExpectError("spacing");
}

TEST_F(PathBodiesTest, TheRayDrawerExtendsOnePathOverSeveralPresses) {
    constexpr int kWallLayer = 5;
    const Camera& camera = AddCamera({0, 0, -8}, {});
    auto& wall = Spawn<BoxCollider>();
    wall.SetSize({20, 20, 1});
    // The wall is one unit deep, so this puts its front face at z = 0, where the arcs are aimed.
    wall.Object().SetPosition({0, 0, 0.5f});
    wall.Object().SetLayer(kWallLayer);
    // This box stands between the camera and the wall but is not on the wall's layer, so rays have
    // to pass through it.
    Spawn<BoxCollider>().Object().SetPosition({0, 0, -7});
    AddBand(creator.Object());
    auto& rayDrawer = Spawn<PathCreatorRayDrawer>();
    rayDrawer.pathCreator = creator;
    rayDrawer.drawFieldMask = {kWallLayer};
    Record(rayDrawer.onDrawBegin, "began");
    Record(rayDrawer.onDrawEnd, "ended");

    const auto drawArc = [&](int fromDegrees, int toDegrees) {
        for (int degrees = fromDegrees; degrees <= toDegrees; degrees += 5) {
            const Vec2 point = camera.WorldToScreenPoint({OnCircle(static_cast<float>(degrees)) * 1.5f, 0});
            // The first angle presses and the others move, one per frame, so every point is
            // handled by itself.
            degrees == fromDegrees ? Input::QueuePress(point) : Input::QueueMove(point);
            Step();
        }
        Input::QueueReleaseAll();
        Step();
    };
    drawArc(0, 110);
    // The release after 110 degrees does not end the path, so the next press continues it and no
    // second "began" is heard.
    EXPECT_THAT(heard, ElementsAre("began"));
    drawArc(110, 180);
    EXPECT_THAT(heard, ElementsAre("began", "ended"));
    // Both presses together cover half a circle of radius 1.5, which is 1.5 * π, about 4.71 units.
    EXPECT_NEAR(creator.Path().Length(), 1.5f * kPi, 0.05f);

    drawArc(180, 350);
    drawArc(0, 90);
    EXPECT_THAT(heard, ElementsAre("began", "ended", "began", "ended"));
    EXPECT_NEAR(creator.Path().Length(), 8.1f, 0.15f);
    SavePicture("drawing_ray_drawer");
}

class MultiStrokeBodyTest : public PathBodiesTest {
protected:
    MultiStrokeBodyTest() {
        pivot.SetPosition({-1, 0, 0});
        // Done in the constructor's body, where the pad, the shape and the list of bodies used by
        // these callbacks already exist.
        builder = Spawn<MultiPathCreatorFromUI>([this](MultiPathCreatorFromUI& made) {
            made.uiPathDrawer = pad;
            made.holder = shape;
            made.parentPivot = pivot;
            made.referencePathCreator = {"Stroke", [this](SceneObject& root) -> PathCreator& {
                                             // Bodies are stored as they are made, so `bodies[i]`
                                             // belongs to stroke i. A reference to one turns false
                                             // when its object is destroyed.
                                             bodies.emplace_back(root.AddChild("Body"));
                                             // Kinematic, so that gravity does not pull on a
                                             // stroke before the builder lets it go.
                                             bodies.back()->Add<RigidBody>().SetKinematic(true);
                                             AddBand(root).holder = bodies.back();
                                             return AddFlatPath(root);
                                         }};
        });
    }

    Vec3 CenterOf(std::size_t stroke) const {
        // Takes the middle of the band's mesh through the body's own pose, so the result moves
        // along when the body falls.
        return bodies.at(stroke)->ToWorld(MeshOn(*bodies.at(stroke)).LocalBounds().Center());
    }

    UIMultiPathDrawer& pad = AddMultiPad();
    SceneObject& shape = SceneObject::Create("Shape");
    Ref<MultiPathCreatorFromUI> builder;
    std::vector<Ref<SceneObject>> bodies;
};

TEST_F(MultiStrokeBodyTest, StrokesThatAreNotConnectedToTheFirstFall) {
    AddCamera({2, 1, -11}, {1.4f, -0.5f, 0});
    builder->destroyNotConnectedHolders = true;
    Draw(Line({-300, -100}, {0, -100}));
    Draw(Line({-200, 150}, {100, 150}));  // Reaches the first only through the next.
    Draw(Line({-100, -150}, {-100, 200}));
    Draw(Line({200, -100}, {200, 240}, 9));

    // A world unit is 200 canvas units, and the first stroke's start has gone to the pivot.
    EXPECT_THAT(CenterOf(3), IsNear(Vec3(3.7f, 1.625f, 0.2f), 0.02f));
    Run(0.5f);
    EXPECT_THAT(CenterOf(0), IsNear(Vec3(-0.25f, 0, 0.2f)));
    // The middle of this stroke is 250 units to the right of the first stroke's start and 250
    // above it. That is 1.25 world units each way, counted from the pivot at (-1, 0). The 0.2 in z
    // is half the band's thickness.
    EXPECT_THAT(CenterOf(1), IsNear(Vec3(0.25f, 1.25f, 0.2f)));
    EXPECT_THAT(CenterOf(2), IsNear(Vec3(0, 0.625f, 0.2f)));
    // Half a second of free fall is 9.81 * 0.5² / 2, about 1.23 units, which takes the height from
    // 1.625 to about 0.4.
    EXPECT_THAT(CenterOf(3), IsNear(Vec3(3.7f, 0.4f, 0.2f), 0.15f));
    // The paths served only to build the bands and are gone from the shape, while the bodies
    // remain.
    EXPECT_THAT(shape.FindAllInChildren<PathCreator>(), IsEmpty());
    SavePicture("drawing_multi_stroke_body");

    Run(3);
    EXPECT_FALSE(bodies[3]);
    // The loose body has been destroyed after its fall, and the three connected ones are left.
    EXPECT_EQ(shape.ChildCount(), 3);
}

TEST_F(MultiStrokeBodyTest, TheLastStrokeStaysWhereItWasHung) {
    Draw(Line({-400, 0}, {400, 0}));
    // The ink ends before the stroke does: its centre at the pivot's height means that it runs
    // from -200 to 200 and not to 240.
    Draw(Line({-400, -200}, {-400, 240}));
    Run(0.2f);
    // Had the body been let go, it would have dropped by about 0.2 in this time.
    EXPECT_THAT(CenterOf(1), IsNear(Vec3(-1, 0, 0.2f)));
}

TEST_F(MultiStrokeBodyTest, InkUsedUpWithoutABodyDoesNothing) {
    Record(pad.OnPathCompleted, "out of ink");
    // One stroke out and back: the way out takes 900 units, and the ink runs out on the way back.
    Draw({{-450, 0}, {450, 0}, {-450, 0}});
    EXPECT_THAT(heard, ElementsAre("out of ink"));
    EXPECT_FALSE(shape.Parent());
}

}  // namespace
