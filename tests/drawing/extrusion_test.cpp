/*
 * Sweeps a flat profile along a row of sections and checks the solid that results, from the bare
 * mesh up to a trail that follows a moving object. MeshExtrusion builds the mesh,
 * ExtrudedMeshBuilder keeps a list of sections with it, ExtrudedMesh ties both to an object in the
 * scene, and Extruder adds and drops sections as it moves. Expected indices and volumes are worked
 * out by hand from a unit square, whose sweep has a volume equal to its length.
 */
#include "drawing/extrude_mesh_trail.h"
#include "drawing/extruder.h"
#include "drawing_test.h"
#include "engine/physics/physics.h"

namespace {

using namespace MeshOperations;
using Indices = std::vector<int>;

/// Faces -z.
Mesh Square(Indices triangles = {0, 1, 2, 0, 2, 3}) {
    Mesh mesh;
    // Corners 0 and 2 are the ends of the diagonal that the two default triangles share.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetTriangles(std::move(triangles));
    return mesh;
}

std::vector<Mat4> AlongZ(std::initializer_list<float> distances) {
    std::vector<Mat4> sections;
    for (const float z : distances) sections.push_back(ComposeMatrix({0, 0, z}));
    return sections;
}

Indices Slice(const Mesh& mesh, std::size_t first, std::size_t count) {
    const auto indices = mesh.Triangles().subspan(first, count);
    return {indices.begin(), indices.end()};
}

class ExtrusionTest : public DrawingTest {
protected:
    using DrawingTest::DrawingTest;

    static Extruder& AddExtruder(float spacing, float maxLength) {
        return Spawn<Extruder>([=](Extruder& extruder) {
            extruder.extrudedMeshTemplate = TubeTemplate();
            extruder.spacing = spacing;
            extruder.maxLength = maxLength;
        });
    }

    Mesh swept;
};

TEST_F(ExtrusionTest, AnEdgeIsInnerOnlyBetweenTrianglesOfOneWinding) {
    Indices ends;
    for (const Edge& edge : MeshExtrusion::BuildManifoldEdges(Square())) {
        ends.insert(ends.end(), edge.vertexIndex.begin(), edge.vertexIndex.end());
    }
    // The diagonal runs from 2 to 0 in the first triangle and from 0 to 2 in the second, so it
    // cancels out and the four outer edges stay.
    EXPECT_THAT(ends, ElementsAre(0, 1, 1, 2, 2, 3, 3, 0));
    // With the second triangle turned over, both use the diagonal in the same direction. Nothing
    // cancels, and all 3 + 3 edges are kept.
    EXPECT_EQ(MeshExtrusion::BuildManifoldEdges(Square({0, 1, 2, 0, 3, 2})).size(), 6);
}

TEST_F(ExtrusionTest, ASweepIsAClosedSolidOfWallsAndThenCaps) {
    MeshExtrusion::ExtrudeMesh(Square(), swept, AlongZ({0, 1}), false);
    // Each of the four edges has two vertices of its own per section, so the second section starts
    // at vertex 8, and the first wall joins 0 and 1 to 8 and 9.
    EXPECT_THAT(Slice(swept, 0, 6), ElementsAre(0, 8, 1, 8, 9, 1));
    // Four walls of six indices fill the first 24. The caps then have their own vertices, 16 to 19
    // and 20 to 23, and the second cap is wound the other way to face outwards as well.
    EXPECT_THAT(Slice(swept, 24, 12), ElementsAre(17, 18, 16, 18, 19, 16, 20, 22, 21, 20, 23, 22));
    EXPECT_THAT(swept.Normals()[0], IsNear(-kRight));

    MeshExtrusion::ExtrudeMesh(Square(), swept, AlongZ({0, 1, 5}), true);
    // Three sections of 8 wall vertices and two caps of 4 make 32.
    EXPECT_EQ(swept.Vertices().size(), 32);
    // The texture coordinate follows the number of the section and not its distance: the second of
    // three gets 1/2, although it lies at 1 of 5.
    EXPECT_EQ(swept.Uvs()[8].y, 0.5f);
    // The last argument turns the faces inwards, which makes the volume of the five units
    // negative.
    EXPECT_NEAR(EnclosedVolume(swept, {7, 8, 9}), -5, 1e-3f);
}

TEST_F(ExtrusionTest, OneSectionGivesCapsAndABadSweepLeavesThemUntouched) {
    MeshExtrusion::ExtrudeMesh(Square(), swept, AlongZ({0}), false);
    // No walls, only two caps of two triangles each.
    EXPECT_EQ(swept.Triangles().size(), 12);
    EXPECT_EQ(swept.Uvs()[0].y, 0);

    const auto revision = swept.Revision();
    Mesh bare = Square();
    bare.SetUvs({});
    EXPECT_THROW(MeshExtrusion::ExtrudeMesh(bare, swept, AlongZ({0, 1}), false), Error);
    EXPECT_THROW(MeshExtrusion::ExtrudeMesh(Square(), swept, {}, false), Error);
    // An unchanged revision shows that both calls threw before they had written anything to
    // `swept`.
    EXPECT_EQ(swept.Revision(), revision);
}

TEST_F(ExtrusionTest, TheBuilderKeepsItsMeshInStepWithItsSections) {
    const auto mesh = std::make_shared<Mesh>();
    ExtrudedMeshBuilder builder(Square(), mesh);
    builder.UpdateExtrusions(AlongZ({1, 2}));
    builder.AddExtrusionFromFirst(ComposeMatrix({0, 0, -1}));
    // Hands the builder its own list, which must survive being both source and target. The
    // sections then reach from -1 to 2, a volume of 3.
    builder.UpdateExtrusions(builder.Extrusions());
    EXPECT_NEAR(EnclosedVolume(*mesh), 3, 1e-3f);

    const auto& taken = builder.Extrusions();
    builder.RemoveExtrusionFromLast();
    EXPECT_NEAR(EnclosedVolume(*mesh), 2, 1e-3f);

    builder.ClearExtrusions();
    EXPECT_THAT(mesh->Vertices(), IsEmpty());
    // Three sections are still there after one was removed and the rest cleared, so the list
    // handed out earlier must not follow the builder's later changes.
    EXPECT_EQ(taken.size(), 3);
    EXPECT_THROW(builder.RemoveExtrusionFromFirst(), Error);
}

TEST_F(ExtrusionTest, SectionsAndTheColliderMoveWithTheObject) {
    const auto profile = std::make_shared<Mesh>(Square());
    auto& solid = Spawn<ExtrudedMesh>([&](ExtrudedMesh& mesh) {
        mesh.Object().SetPose({10, 0, 0}, Euler(0, 0, 45));
        AddMesh(mesh.Object(), profile);
        mesh.targetMeshFilter = mesh.Object().Get<MeshFilter>();
        mesh.updateCollider = true;
    });
    solid.AddExtrusionFromLast(ComposeMatrix({12, 1, 2}));
    // Added second but put in front, so this section is number 0 in the list.
    solid.AddExtrusionFromFirst(ComposeMatrix({12, 1, 0}));
    solid.Object().SetPosition({20, 0, 0});

    // Sections are given in world space and then move with the object: it went from x = 10 to 20,
    // and the section from 12 to 22.
    EXPECT_THAT(solid.Extrusions()[0].Position(), IsNear(Vec3(22, 1, 0)));
    // The 45 degree turn is no longer in the object's rotation but in the mesh, where the unit
    // square is now as wide as its diagonal, 1.4142.
    EXPECT_THAT(solid.Object().Rotation() * kUp, IsNear(kUp));
    EXPECT_THAT(MeshOn(solid.Object()).LocalBounds().Size(), IsNear(Vec3(1.4142f, 1.4142f, 2)));
    // The profile is shared, so the sweep must have written to a mesh of its own.
    EXPECT_EQ(profile->Vertices(), Square().Vertices());

    const Ray down{{22.4f, 5, 1}, kDown};
    EXPECT_TRUE(Physics::Raycast(down));
    solid.ClearExtrusions();
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(ExtrusionTest, ATrailGrowsStepByStepAndThenLosesItsTail) {
    Extruder& extruder = AddExtruder(1, 4);
    const auto moveTo = [&](int lastFrame) {
        // The position depends on the frame number, so a second call carries on along the same
        // course without a jump.
        for (auto frame = Time::Frame(); frame <= lastFrame; frame = Time::Frame()) {
            extruder.Object().SetPosition({0, 0, 0.4f * static_cast<float>(frame)});
            Step();
        }
    };
    EXPECT_FALSE(extruder.GetNearestSection({}));

    moveTo(10);
    // At 0.4 units a frame a spacing of 1 is first passed after three frames, so sections come 1.2
    // apart. Three of these give the length of 3.6, and a fourth would make 4.8, over the limit of
    // 4.
    EXPECT_EQ(extruder.ExtrudedSections().size(), 3);
    EXPECT_NEAR(extruder.Length(), 3.6f, 1e-3f);
    EXPECT_EQ(extruder.GetNearestSectionIndex({0, 0, 99}), 2);

    const ExtrudedSection oldest = extruder.ExtrudedSections().front();
    moveTo(30);
    EXPECT_EQ(extruder.GetIndexOfSection(oldest), -1);
    EXPECT_EQ(extruder.ExtrudedMesh().Extrusions().size(), 3);

    const Ref<ExtrudedMesh> trail = extruder.ExtrudedMesh();
    extruder.DestroyAll();
    // The trail is checked as gone only after another step.
    Step();
    EXPECT_FALSE(trail);
}

class TrailPictureTest : public ExtrusionTest {
protected:
    TrailPictureTest() : ExtrusionTest(WithGraphics()) {}
};

TEST_F(TrailPictureTest, ATrailTurnsWithItsCourse) {
    AddCamera({0, 4, -5}, {0, 1, 0});
    Extruder& extruder = AddExtruder(0.1f, 14);
    // The course below starts at angle 0, which is this same point, so the trail does not begin
    // with a leap.
    extruder.Object().SetPosition(kRight);
    auto& head = extruder.Object().Add<ExtrudeMeshTrail>();
    head.rotationSpeed = 30;
    // Three turns of radius 1 are more than 18 units long. The trail may keep 14, so its tail is
    // being cut off along the way.
    for (int degrees = 0; degrees <= 1080; degrees += 4) {
        const Vec2 around = OnCircle(static_cast<float>(degrees));
        head.SetPosition({around.x, static_cast<float>(degrees) / 480, around.y});
        Step();
    }

    // After whole turns the course heads along +z again; 0.95 allows the head to lag by up to
    // about 18 degrees.
    EXPECT_GT(Dot(head.Rotation() * kForward, kForward), 0.95f);
    // The area of the eight-sided disc: 8 * sin(45°) / 2 * r², which is 2 * √2 * r².
    const float crossSection = 2 * std::sqrt(2.0f) * kRailRadius * kRailRadius;
    EXPECT_NEAR(EnclosedVolume(MeshOn(extruder.ExtrudedMesh().Object())), 14 * crossSection, 0.03f);
    SavePicture("drawing_trail");
}

}  // namespace
