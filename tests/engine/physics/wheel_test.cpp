/*
 * Sends a motorised wheel made of many small spheres over stairs, seams and buried ground, and
 * checks how the cart on its hub behaves. Spoke and Arc give an outline as points, which Cart
 * hangs as sphere colliders on a pivot beneath the wheel; scaling that pivot shrinks or unfolds
 * them. A hinge with a motor joins the wheel to the platform, so the gap between the two bodies
 * shows how well the joint holds. Tests that build several worlds call Relaunch before they lay
 * the ground for each.
 */
#include "physics_test.h"

namespace {

using Stroke = std::vector<Vec2>;  // Points in the wheel's z and y.

Stroke Spoke(float length) {
    Stroke points;
    for (float along = 0; along <= length; along += 0.1f) points.push_back({along, 0});
    return points;
}

// Runs from the hub out to the rim, then follows the rim in steps 0.1 long: at radius 0.95 a step
// is 0.1 / 0.95 rad, about 6 degrees. The last point lies on the rim, so its length is the radius.
Stroke Arc(float radius, float degrees) {
    Stroke points = Spoke(radius);
    for (float angle = 0; angle < degrees; angle += Degrees(0.1f / radius)) {
        points.push_back(OnCircle(angle) * radius);
    }
    return points;
}

/// A platform that cannot turn, on a motorised wheel whose spheres hang on a pivot.
struct Cart {
    // The initialisers build on each other and run in the order in which the members are declared
    // below, so that order matters. The grip material is also ready before the body calls Draw.
    explicit Cart(Vec3 position, const Stroke& stroke)
        : root(SceneObject::Create("Cart")),
          platform(root.Add<RigidBody>()),
          wheel(root.AddChild("Wheel").Add<RigidBody>()),
          hinge(wheel.Object().Add<HingeJoint>()),
          pivot(wheel.Object().AddChild("Holder").AddChild("Pivot")) {
        root.SetPosition(position);
        auto& hull = root.Add<SphereCollider>();
        hull.SetRadius(0.3f);
        // Zero friction with the lower value winning lets the hull slide, so the drive has to come
        // from the spheres.
        hull.SetSharedMaterial(MakePhysicMaterial({.friction = 0, .frictionCombine = Combine::Minimum}));
        platform.SetMass(0.6f);
        platform.FreezePosition({.x = true});
        platform.FreezeRotation(kAllAxes);
        wheel.SetMass(0.2f);
        wheel.SetInertia(Vec3(0.1f));
        wheel.SetMaxAngularVelocity(15);
        hinge.SetConnectedBody(platform);
        // The target is 8 rad/s, turned into degrees.
        hinge.motor = {.targetVelocity = Degrees(8), .force = 35};
        hinge.useMotor = true;
        Draw(stroke);
    }

    void Draw(const Stroke& stroke) {
        // The old spheres go at once, so that no step sees two strokes together.
        for (const auto& old : pivot.Children()) old->DestroyImmediately();
        for (const float side : {-0.5f, 0.5f}) {
            for (const Vec2 point : stroke) {
                // A point's x becomes z here and its y stays y, once for each side of the hub.
                auto& sphere = pivot.AddChild("Sphere", {side, point.y, point.x}).Add<SphereCollider>();
                sphere.SetRadius(0.12f);
                sphere.SetSharedMaterial(grip);
            }
        }
    }

    Vec3 Position() const { return root.Position(); }
    float HubGap() const { return Distance(wheel.Position(), Position()); }

    SceneObject& root;
    RigidBody& platform;
    RigidBody& wheel;
    HingeJoint& hinge;
    SceneObject& pivot;
    PhysicMaterialPtr grip = MakePhysicMaterial({.friction = 1, .frictionCombine = Combine::Maximum});
};

class Wheel : public PhysicsTest {
protected:
    static void Stairs(int count) {
        Ground(-10, 4);
        for (int i = 1; i <= count; ++i) {
            const auto step = static_cast<float>(i);
            // Step 1 runs from z = 4 to 6.5 at height 0.5, and the next begins where it ends, 0.5
            // higher.
            Ground(1.5f + 2.5f * step, 4 + 2.5f * step, 0.5f * step);
        }
    }
};

TEST_F(Wheel, ClimbsStairsWhileItsSpheresAreSwappedAndScaled) {
    Stairs(60);
    Cart cart({0, 1.5f, 0}, Arc(0.95f, 180));
    for (int frame = 0; frame < 750; ++frame) {
        const int sinceDrawing = frame % 100;
        if (sinceDrawing == 0) cart.Draw(frame % 200 == 0 ? Spoke(2.4f) : Arc(0.95f, 180));
        const float size = Clamp01(static_cast<float>(sinceDrawing) / 12);
        // The new shape unfolds over 12 frames: at frame 6 it has half its height. Its z scale is
        // full from the first frame after the swap.
        cart.pivot.SetLocalScale(sinceDrawing == 0 ? Vec3(0) : Vec3(size, size, 1));
        Step();
        ASSERT_LT(cart.HubGap(), 0.1f) << frame;
        ASSERT_LT(Length(cart.platform.Velocity()), 25) << frame;
    }
    EXPECT_GT(cart.Position().z, 35);
    // This slope touches the far edge of each step, such as 0.5 at z = 6.5, so a cart above it has
    // not sunk through the stairs.
    EXPECT_GT(cart.Position().y, (cart.Position().z - 4) / 5);
    EXPECT_EQ(cart.Position().x, 0);
}

TEST_F(Wheel, ScaledToNothingItDropsTheCartOnItsHull) {
    Ground();
    Cart cart({0, 1.1f, 0}, Arc(0.95f, 360));
    Run(1);
    // The rim's 0.95 plus a sphere's 0.12. Once the spheres are scaled away, the hull's radius of
    // 0.3 is what holds the cart up.
    EXPECT_NEAR(cart.Position().y, 1.07f, 0.03f);
    cart.pivot.SetLocalScale(Vec3(0));
    Run(1);
    EXPECT_NEAR(cart.Position().y, 0.3f, 0.01f);
}

TEST_F(Wheel, AStrokeThatAppearsDeepInTheGroundComesUpGently) {
    // The seam lies under the hub, just beside it, farther ahead or behind, which splits the
    // buried spheres between the two pieces in different ways.
    for (const float seam : {0.0f, 0.05f, 0.6f, -1.0f}) {
        for (const Stroke& stroke : {Arc(2.4f, 360), Arc(1, 360)}) {
            Relaunch();
            Ground(-50, seam);
            Ground(seam, 50);
            Cart cart({0, 0.3f, 0}, stroke);
            cart.hinge.motor.targetVelocity = 0;
            // Radius 2.4 gives 2.52, while the hub starts at 0.3, so the cart has to rise more
            // than 2.2 without breaking the speed limit below.
            const float restingHeight = Length(stroke.back()) + 0.12f;
            for (int frame = 0; frame < 150; ++frame) {
                Step();
                ASSERT_LT(Length(cart.platform.Velocity()), 3) << seam;
                ASSERT_LT(cart.Position().y, restingHeight + 0.4f) << seam;
            }
            EXPECT_NEAR(cart.Position().y, restingHeight, 0.03f) << seam;
        }
    }
}

TEST_F(Wheel, AStrokeTooBigForItsTunnelDoesNotFlingTheCart) {
    for (const Stroke& stroke : {Arc(0.8f, 360), Arc(1.2f, 360), Arc(2, 180), Spoke(2.4f)}) {
        Relaunch();
        Ground(-200, 200);
        Ground(-200, 200, 4.7f);
        Cart cart({0, 0.6f, 0}, stroke);
        for (int frame = 0; frame < 250; ++frame) {
            Step();
            ASSERT_LT(Length(cart.platform.Velocity()), 8) << frame;
            ASSERT_NEAR(cart.Position().y, 0.85f, 0.7f) << frame;
            ASSERT_LT(cart.HubGap(), 0.05f) << frame;
        }
    }
}

TEST_F(Wheel, RunsOverSeamsAsOverOnePiece) {
    const auto heightsAlong = [&](float pieceLength) {
        Relaunch();
        for (float z = -5; z < 95; z += pieceLength) Ground(z, z + pieceLength);
        Cart cart({0, 0.6f, 0}, Arc(0.45f, 360));
        Run(2);
        Bounds path;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            path.Include(cart.Position());
        }
        return path;
    };
    const Bounds whole = heightsAlong(100);
    const Bounds pieces = heightsAlong(1);
    // 8 rad/s on a radius of 0.45 + 0.12, over 300 frames or 6 s, makes about 27.4.
    EXPECT_NEAR(whole.Size().z, 8 * 0.57f * 6, 1);
    EXPECT_NEAR(pieces.Size().z, whole.Size().z, 0.1f);
    EXPECT_NEAR(pieces.max.y, whole.max.y, 0.01f);
}

TEST_F(Wheel, ComesAlongWhenTheCartIsMovedAndHangsOnWhileItIsKinematic) {
    Ground(-50, 500);
    Cart cart({0, 1.1f, 0}, Arc(0.95f, 360));
    Run(1);
    cart.root.SetPosition({0, 5, 300});
    // One step after the jump the wheel must already be back at its hub, not dragged there by the
    // joint over many frames.
    Step();
    EXPECT_LT(cart.HubGap(), 0.01f);
    EXPECT_THAT(cart.Position(), IsNear(Vec3(0, 5, 300), 0.3f));

    Run(2);
    cart.platform.SetKinematic(true);
    const Vec3 frozenAt = cart.Position();
    Run(5);
    EXPECT_EQ(cart.Position(), frozenAt);
    EXPECT_LT(cart.HubGap(), 0.02f);

    cart.platform.SetKinematic(false);
    Run(2);
    EXPECT_GT(cart.Position().z, frozenAt.z + 8);
}

TEST_F(Wheel, RunsTheSameWhateverCameBeforeAndWhoeverDrivesBeside) {
    const auto race = [&](bool withHistory) {
        Relaunch();
        if (withHistory) {
            for (int i = 0; i < 50; ++i) Loose({0, 1, i}).Object().DestroyAfter(0.2f);
            Ground().Object().DestroyAfter(0.2f);
            Run(1);
        }
        Stairs(30);
        // This Cart is a temporary that holds references to its scene objects and has no
        // destructor of its own, so the objects stay and drive beside the measured cart, 5 to its
        // side.
        if (withHistory) Cart({5, 1.5f, 0}, Spoke(2));
        const Cart cart({0, 1.5f, 0}, Arc(0.95f, 180));
        Step(400);
        return cart.Position();
    };
    // Compared exactly: a difference in the last bit already means that earlier bodies or the
    // neighbour had an influence.
    EXPECT_EQ(race(false), race(true));
}

}  // namespace
