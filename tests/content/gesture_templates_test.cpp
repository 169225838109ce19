#include "content/shapes/gesture_templates.h"
#include "engine/core/random.h"
#include "race/rail_friction_recognizer.h"
#include "support/engine_test.h"

namespace {

using Stroke = std::vector<Vec2>;

/// Samples `point(degrees)` from 0 up to `degrees`.
Stroke Curve(int degrees, const std::function<Vec2(float)>& point) {
    Stroke stroke;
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
        const int steps = 1 + static_cast<int>(Distance(shape[i - 1], shape[i]) / 0.06f);
        for (int step = 0; step < steps; ++step) {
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
        rail.DestroyImmediately();
        return rating.FrictionPercent();
    }

    RailFrictionRecognizer& rating = Spawn<RailFrictionRecognizer>();
};

TEST_F(GestureTemplatesTest, ShapesThatReachOutGripAndRoundOnesSlipHoweverTheyAreDrawn) {
    const struct {
        std::string name;
        Stroke shape;
        bool grips;
    } cases[] = {
        {"short line", {{0, 0}, {1, 0}}, true},
        {"line", {{0, 0}, {2.45f, 0}}, true},
        {"half circle", Arc(0.95f, 180), true},
        {"zigzag", {{0, 0}, {0.45f, 0.6f}, {0.9f, 0}, {1.35f, 0.6f}, {1.8f, 0}}, true},
        {"corner", {{0, 0}, {1.3f, 0}, {1.3f, 1.3f}}, true},
        {"peak", {{0, 0}, {0.7f, 1.2f}, {1.4f, 0}}, true},
        {"cross", {{-0.68f, 0}, {0.68f, 0}, {0, 0}, {0, 0.68f}, {0, -0.68f}}, true},
        {"small circle", Arc(0.2f, 360), false},
        {"circle", Arc(0.54f, 360), false},
        {"spoked ring", SpokedRing(0.45f), false},
        {"spiral", Curve(900, [](float angle) { return angle / 3000 * OnCircle(angle); }), false},
        {"scribble", Curve(1080, [](float a) { return 0.14f * OnCircle(a) + 0.1f * OnCircle(a / 3.7f); }),
         false},
    };
    Random random(1);
    for (const auto& [name, shape, grips] : cases) {
        for (int degrees = 0; degrees < 360; degrees += 11) {
            const Quat turn = Euler(0, degrees % 2 == 0 ? 0 : 180, static_cast<float>(degrees));
            const float percent = Rate(DrawnByHand(shape, turn, random));
            EXPECT_EQ(percent >= rating.minPercentForHighFriction, grips)
                << name << " at " << degrees << " degrees rates " << percent;
        }
    }
}

}  // namespace
