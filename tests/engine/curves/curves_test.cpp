/*
 * Feeds short lists of points into two kinds of curve and compares the results with geometry
 * worked out by hand. One kind goes from a BezierPath to a VertexPath, directly or through a
 * PathCreator on a scene object, and is sampled by time or distance. The other is a Spline with
 * local points, from which a SplineMesh makes a tube; the tube is read after a Step or an
 * immediate rebuild.
 */
#include "engine/curves/path_creator.h"
#include "engine/curves/spline_mesh.h"
#include "support/engine_test.h"
#include "support/mesh_checks.h"

namespace {

using Points = std::vector<Vec3>;

Points Circle(float radius, int count) {
    Points points;
    for (int i = 0; i < count; ++i) {
        // The last point stops one step short of the full turn, so the first is not repeated: 12
        // points end at 330 degrees.
        points.emplace_back(OnCircle(360.0f * static_cast<float>(i) / static_cast<float>(count)) * radius, 0);
    }
    return points;
}

std::vector<Points> WildStrokes() {
    Points scribble;
    // The turn between neighbours grows with i. The largest angle, 2999 * 2999 = 8994001, fits an
    // int and is exact as a float.
    for (int i = 0; i < 3000; ++i) scribble.emplace_back(OnCircle(static_cast<float>(i * i)) * 0.001f, 0);
    return {
        Points(5, Vec3(3, 1, 0)),
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}},
        {{0, 0, 0}, {0.6f, 0, 0}, {0, 0, 0}, {0.6f, 0, 0}},
        {{0, 0, 0}, {0, 0.01f, 0}, {0, 0, 0}},
        {{0, 0, 0}, {1e-7f, 0, 0}},
        {{0, 0, 0}, {1e6f, 0, 0}, {1e6f, 1, 0}},
        scribble,
    };
}

class CurvesTest : public EngineTest {
protected:
    static Spline& MakeSpline(const Points& points) {
        auto& spline = Spawn<Spline>();
        spline.SetLocalPoints(points);
        return spline;
    }
};

TEST_F(CurvesTest, VerticesAreEvenlySpacedAndFollowTheirObject) {
    auto& creator = Spawn<PathCreator>();
    creator.SetBezier(BezierPath({{0, 0, 7}, {0.01f, 0, 7}, {1, 0, 7}, {3.4f, 0, 7}}, PathSpace::Xy));
    const VertexPath& path = creator.Path();

    EXPECT_NEAR(path.Length(), 3.4f, 1e-4f);
    // 58 vertices leave 57 gaps of about 0.06, six times the length of the first segment, so the
    // spacing cannot come from the given points.
    ASSERT_EQ(path.NumPoints(), 58);
    for (std::size_t i = 0; i < path.NumPoints(); ++i) {
        EXPECT_THAT(path.Point(i), IsNear(Vec3(3.4f * path.TimeOf(i), 0, 0)));
    }

    // The pose turns local x into world y and adds 5 to z. The path reference taken before the
    // move has to show it, and a time past 1 stops at the end of the open path.
    creator.Object().SetPose({0, 0, 5}, Euler(0, 0, 90));
    EXPECT_THAT(path.PointAtDistance(2), IsNear(Vec3(0, 2, 5)));
    EXPECT_THAT(path.PointAtTime(9), IsNear(Vec3(0, 3.4f, 5)));
    EXPECT_THAT(path.RotationAtDistance(2) * kForward, IsNear(kUp));
}

TEST_F(CurvesTest, AClosedPathIsRoundAndItsRotationsFollowIt) {
    const VertexPath path(BezierPath(Circle(1, 12), PathSpace::Xy, true));

    EXPECT_NEAR(path.Length(), 2 * kPi, 0.03f);
    EXPECT_THAT(path.PointAtTime(1), IsNear(path.Point(0)));
    for (float time = 0; time < 1; time += 0.007f) {
        const Vec3 point = path.PointAtTime(time);
        EXPECT_NEAR(Length(point), 1, 0.01f);
        EXPECT_THAT(path.RotationAtTime(time) * kForward, IsNear(Cross(kForward, point), 0.05f));
    }
}

TEST_F(CurvesTest, APathThroughSpaceDoesNotFlipWhereItRunsStraightUp) {
    // At its leftmost and rightmost points the circle runs parallel to the up axis, where a normal
    // derived from that axis alone would have no direction.
    const VertexPath path{BezierPath(Circle(1, 16))};
    for (std::size_t i = 1; i < path.NumPoints(); ++i) {
        EXPECT_GT(Dot(path.Normal(i - 1), path.Normal(i)), 0.99f) << i;
    }
}

TEST_F(CurvesTest, WildStrokesStayFiniteAndUntwisted) {
    for (const Points& stroke : WildStrokes()) {
        const VertexPath path(BezierPath(stroke, PathSpace::Xy));
        for (float time = 0; time <= 1; time += 1.0f / 256) {
            ASSERT_TRUE(IsFinite(path.PointAtTime(time)));
            ASSERT_THAT(path.RotationAtTime(time) * kUp, IsNear(-kForward));
        }

        Spline& spline = MakeSpline(stroke);
        const Mesh& tube = spline.Object().Add<SplineMesh>().Tube();
        spline.RebuildImmediate();
        // An empty mesh would pass the next check, since all_of holds for no elements.
        EXPECT_FALSE(tube.Vertices().empty());
        EXPECT_TRUE(std::ranges::all_of(tube.Normals(), [](Vec3 normal) { return IsFinite(normal); }));
    }
    EXPECT_THROW(BezierPath({{0, 0, 0}, {NAN, 0, 0}}), Error);
    EXPECT_THROW(BezierPath(Points(1)), Error);
}

TEST_F(CurvesTest, TheControlModeDecidesHowAnAppendedSegmentLeaves) {
    // The first segment is 1 long, the appended one 2. Mirrored repeats the arriving handle's 0.3;
    // the others are 0.3 * 2 = 0.6 long and point along the old direction, at the new point, or
    // halfway between the two.
    const std::pair<ControlMode, Vec3> cases[] = {
        {ControlMode::Mirrored, {0.3f, 0, 0}},
        {ControlMode::Aligned, {0.6f, 0, 0}},
        {ControlMode::Free, {0, 0.6f, 0}},
        {ControlMode::Automatic, Normalized(Vec3(1, 1, 0)) * 0.6f},
    };
    for (const auto& [mode, handle] : cases) {
        BezierPath path({{0, 0, 0}, {1, 0, 0}});
        path.SetControlPointMode(mode);
        path.AddSegmentToEnd({1, 2, 0});
        EXPECT_THAT(path.Segment(1).fromControl - Vec3(1, 0, 0), IsNear(handle));
        EXPECT_EQ(path.Segment(0).toControl.y != 0, mode == ControlMode::Automatic);
    }
}

TEST_F(CurvesTest, ASplinePassesThroughItsPointsAtEqualSharesOfThePercent) {
    // Both segments get half of the percent, though one is 0.1 long and the other 2.9. Results are
    // in world space, so 0.1 becomes 0.2 and the length 3 becomes 6.
    Spline& spline = MakeSpline({{0, 0, 0}, {0.1f, 0, 0}, {3, 0, 0}});
    spline.Object().SetPosition({0, 1, 0});
    spline.Object().SetLocalScale(Vec3(2));

    EXPECT_THAT(spline.EvaluatePosition(0.25), IsNear(Vec3(0.1f, 1, 0)));
    EXPECT_THAT(spline.EvaluatePosition(0.5), IsNear(Vec3(0.2f, 1, 0)));
    EXPECT_THAT(spline.EvaluatePosition(1), IsNear(Vec3(6, 1, 0)));
    EXPECT_NEAR(spline.CalculateLength(), 6, 1e-3f);
}

TEST_F(CurvesTest, TheTubeIsClosedFacesOutwardsAndCoversItsClipRange) {
    Spline& spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    SceneObject& child = spline.Object().AddChild("Tube");
    child.SetLocalScale(Vec3(0));
    auto& mesh = child.Add<SplineMesh>([](SplineMesh& tube) { tube.radius = 0.1f; });
    Step();
    EXPECT_NEAR(EnclosedVolume(mesh.Tube()), 0.06f, 0.002f);
    // The volume inside a closed surface is the same from whatever point it is measured; a gap
    // would make the two differ.
    EXPECT_NEAR(EnclosedVolume(mesh.Tube(), {3, 2, 1}), EnclosedVolume(mesh.Tube()), 1e-4f);

    mesh.SetClipFrom(0.25);
    mesh.SetClipTo(0.6);
    Step();
    // 0.25 and 0.6 of a curve 2 long are x = 0.5 and 1.2, and the ends reach one radius of 0.1
    // beyond them.
    EXPECT_THAT(mesh.Tube().LocalBounds().min, IsNear(Vec3(0.4f, -0.1f, -0.1f)));
    EXPECT_THAT(mesh.Tube().LocalBounds().max, IsNear(Vec3(1.3f, 0.1f, 0.1f)));

    const auto revision = mesh.Tube().Revision();
    Step();
    EXPECT_EQ(mesh.Tube().Revision(), revision);

    mesh.SetClipTo(0.25);
    Step();
    EXPECT_THAT(mesh.Tube().Vertices(), IsEmpty());
}

}  // namespace
