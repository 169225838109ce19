/*
 * Draws shapes as a shaky hand would and checks that the friction rating tells spiky ones from
 * smooth ones. A shape starts as a list of corners, which `DrawnByHand` samples, disturbs and
 * turns; `Rate` then puts the points on a rail and reads the friction that comes out. The
 * templates must be registered and the recognizer ready before the first rating, which the fixture
 * sees to.
 */
#include "content/shapes/gesture_templates.h"
#include "engine/core/random.h"
#include "race/rail_friction_recognizer.h"
#include "support/engine_test.h"

namespace {

using Stroke = std::vector<Vec2>;

/// Samples `point(degrees)` from 0 up to `degrees`.
Stroke Curve(int degrees, const std::function<Vec2(float)>& point) {
    Stroke stroke;
    // Both ends are included, so 360 degrees gives 25 points, the last on top of the first.
    for (int angle = 0; angle <= degrees; angle += 15) stroke.push_back(point(static_cast<float>(angle)));
    return stroke;
}

Stroke Arc(float radius, int degrees) {
    return Curve(degrees, [radius](float angle) { return radius * OnCircle(angle); });
}

Stroke SpokedRing(float radius) {
    Stroke stroke = Arc(radius, 360);
    stroke.insert(stroke.begin(), Vec2(0));
    return stroke;
}

/// Follows the corners of `shape` in steps of about 0.05, straying from it by a few hundredths.
std::vector<Vec3> DrawnByHand(const Stroke& shape, Quat turn, Random& random) {
    std::vector<Vec3> points;
    Vec2 stray;
    for (std::size_t i = 1; i < shape.size(); ++i) {
        // A length of 1 gives 1 + 16 = 17 steps. The added 1 keeps a segment of no length from
        // dividing by zero.
        const int steps = 1 + static_cast<int>(Distance(shape[i - 1], shape[i]) / 0.06f);
        // Stops short of the end corner, which the next segment starts with; the stroke's very
        // last corner is left out.
        for (int step = 0; step < steps; ++step) {
            // Carrying over most of the old offset makes the line drift rather than jitter, and
            // keeps it within 0.015 / (1 - 0.8) = 0.075 on each axis.
            stray = stray * 0.8f + Vec2{random.Float(-0.015f, 0.015f), random.Float(-0.015f, 0.015f)};
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            points.push_back(turn * Vec3(Lerp(shape[i - 1], shape[i], along) + stray, 0));
        }
    }
    return points;
}

class GestureTemplatesTest : public EngineTest {
protected:
    GestureTemplatesTest() {
        RegisterGestureTemplates();
        rating.railHolder = Spawn<RailHolder>();
        rating.slipperyPointRecognizer =
            Spawn<FrictionPointRecognizer>([](auto& made) { made.slipperyTextAssets = GestureTemplates(); });
        EXPECT_TRUE(RunUntil([this] { return rating.slipperyPointRecognizer->IsReady(); }));
    }

    float Rate(std::vector<Vec3> points) {
        SceneObject& rail = rating.railHolder->Object().AddChild("Rail");
        rail.Add<Spline>().SetLocalPoints(std::move(points));
        rail.Add<Rail>().spline = rail.Get<Spline>();
        rating.UpdateRailFriction();
        // Removed at once, so that the next call finds only its own rail under the holder.
        rail.DestroyImmediately();
        return rating.FrictionPercent();
    }

    RailFrictionRecognizer& rating = Spawn<RailFrictionRecognizer>();
};

Stroke ZigZag(float width, int teeth) {
    Stroke stroke;
    for (int corner = 0; corner <= teeth; ++corner) {
        stroke.emplace_back(width * static_cast<float>(corner) / teeth,
                            corner % 2 == 0 ? width / 8 : -width / 8);
    }
    return stroke;
}

Stroke Star(float radius) {
    Stroke stroke;
    // Steps of 144 degrees skip a point each time, and the sixth corner, at 90 + 720, closes the
    // star on the first.
    for (int point = 0; point <= 5; ++point) stroke.push_back(radius * OnCircle(90 + 144.0f * point));
    return stroke;
}

/// Spokes out from the hub and back.
Stroke Prongs(float length, int count) {
    Stroke stroke{Vec2(0)};
    for (int prong = 0; prong < count; ++prong) {
        stroke.push_back(length * OnCircle(90 + 360.0f * prong / count));
        stroke.emplace_back(0);
    }
    return stroke;
}

Stroke Comb(float width, int teeth) {
    Stroke stroke;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Needs at least two teeth, as the spacing divides by `teeth - 1`: four teeth on a width
        // of 1.5 stand 0.5 apart.
        const float x = width * static_cast<float>(tooth) / (teeth - 1);
        stroke.insert(stroke.end(), {{x, 0}, {x, width / 3}, {x, 0}});
    }
    return stroke;
}

TEST_F(GestureTemplatesTest, SpikyShapesGripAndSmoothOnesSlipHoweverTheyAreTurned) {
    const struct {
        std::string name;
        Stroke shape;
        bool grips;
    } cases[] = {
        {"small zigzag", ZigZag(0.9f, 4), true},
        {"zigzag", ZigZag(1.8f, 4), true},
        {"long zigzag", ZigZag(3.5f, 6), true},
        {"small star", Star(0.3f), true},
        {"star", Star(0.9f), true},
        {"prongs", Prongs(0.45f, 3), true},
        {"comb", Comb(1.5f, 4), true},
        {"short line", {{0, 0}, {1.2f, 0}}, false},
        {"line", {{0, 0}, {3.5f, 0}}, false},
        {"half circle", Arc(0.95f, 180), false},
        {"large half circle", Arc(1.9f, 180), false},
        {"circle", Arc(0.54f, 360), false},
        {"spoked ring", SpokedRing(0.45f), false},
        {"spiral", Curve(900, [](float angle) { return angle / 3000 * OnCircle(angle); }), false},
        {"wave", Curve(720, [](float a) { return Vec2(a / 240, 0.3f * std::sin(Radians(a))); }), false},
    };
    // More than the size alone can give, which is a quarter before the multiplier.
    const float gripping = rating.frictionMultiplier * (1 - rating.frictionShapeRatioOverLength) + 0.1f;
    // One seeded generator runs through all the cases, so results repeat, but adding or moving a
    // case changes the strays of those after it.
    Random random(1);
    for (const auto& [name, shape, grips] : cases) {
        for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
            for (const bool mirrored : {false, true}) {
                // Half a turn about the vertical axis reverses x and leaves y, which mirrors a
                // stroke that lies flat at z = 0.
                const Quat turn = Euler(0, mirrored ? 180 : 0, degrees);
                const float percent = Rate(DrawnByHand(shape, turn, random));
                EXPECT_EQ(percent > gripping, grips)
                    << name << " at " << degrees << " degrees" << (mirrored ? ", mirrored," : "") << " rates "
                    << percent;
            }
        }
    }
}

}  // namespace
