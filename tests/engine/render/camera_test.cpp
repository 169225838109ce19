/*
 * Checks the camera's conversions between world and screen, its test for visible boxes, and the
 * rig that moves it between virtual cameras. The fixture spawns one camera for each test; tests of
 * the rig add it to the camera's object and place views with ViewAt. The rig acts as frames pass,
 * so a changed priority or target shows after Step or Run.
 */
#include "engine/core/screen.h"
#include "engine/render/camera_rig.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    static VirtualCamera& ViewAt(Vec3 position, int priority) {
        auto& view = Spawn<VirtualCamera>();
        view.Object().SetPosition(position);
        view.priority = priority;
        return view;
    }

    Camera& camera = Spawn<Camera>();
    SceneObject& object = camera.Object();
};

TEST_F(CameraTest, ConversionsAgreeWithEachOtherAndWithTheProjection) {
    object.SetPose({3, 4, 5}, Euler(20, -70, 5));
    camera.lensShift = 0.15f;
    const Vec3 point = object.ToWorld({1, -2, 9});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        // The matrix expects points relative to the eye, so the eye's position is subtracted
        // first.
        const Vec4 clip = camera.ViewProjection() * Vec4(point - camera.Eye(), 1);
        const Ray ray = camera.ScreenPointToRay(onScreen);

        // Clip coordinates from -1 to 1 become pixels, and z is the depth along the view: 9, as in
        // the local point above.
        EXPECT_THAT(onScreen, IsNear(Vec3((Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size(), 9), 0.01f));
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), IsNear(point));
        EXPECT_THAT(ray.origin + ray.direction * Distance(ray.origin, point), IsNear(point));
        // A point straight ahead would be at the middle, (270, 480). The lens shift lifts it by
        // 0.15 of the height of 960, which is 144, to 624.
        EXPECT_THAT(camera.WorldToScreenPoint(object.ToWorld(kForward)), IsNear(Vec3(270, 624, 1), 0.01f));
    }
}

TEST_F(CameraTest, ANarrowScreenKeepsTheLeastWidthOfView) {
    camera.fieldOfView = camera.minHorizontalFieldOfView = 90;
    // At 90 degrees across, a point as far aside as ahead lands on the right edge, 540. On the
    // wide screen below, the vertical 90 degrees decide, and a point as far up as ahead lands on
    // the top edge.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 0, 1}), IsNear(Vec3(540, 480, 1)));
    Screen::Resize({2000, 500});
    EXPECT_THAT(camera.WorldToScreenPoint({0, 1, 1}), IsNear(Vec3(1000, 500, 1)));
}

TEST_F(CameraTest, SeesABoxUnlessItIsWhollyOutside) {
    Screen::Resize({100, 100});
    camera.fieldOfView = 90;
    const auto sees = [this](Vec3 center) { return camera.Sees({center - 1.0f, center + 1.0f}); };
    // Boxes reach 1 from their centre. With 90 degrees the view is as wide to each side as it is
    // deep, so at the box's far face, z = 11, it reaches 11: a box from 10.9 is seen and one from
    // 11.1 is not.
    for (const Vec3& center : {Vec3(0), Vec3(11.9f, 0, 10), Vec3(0, -11.9f, 10), Vec3(0, 0, 300.5f)}) {
        EXPECT_TRUE(sees(center));
    }
    for (const Vec3& center : {Vec3(0, 0, -1), Vec3(-12.1f, 0, 10), Vec3(0, 12.1f, 10), Vec3(0, 0, 302)}) {
        EXPECT_FALSE(sees(center));
    }
    EXPECT_FALSE(camera.Sees({}));
}

TEST_F(CameraTest, TheRigBlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
    object.Add<CameraRig>();
    VirtualCamera& first = ViewAt({0, 0, 2}, 10);
    VirtualCamera& second = ViewAt({8, 0, 2}, 0);
    second.fieldOfView = 40;
    Step();
    EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, 2)));

    second.priority = 1000;
    Run(0.5f);
    // Half a second into the blend the camera is midway in place, and its field of view is midway
    // between 60 and 40.
    EXPECT_THAT(object.Position(), IsNear(Vec3(4, 0, 2)));
    EXPECT_NEAR(camera.fieldOfView, 50, 0.01f);

    // The blend's goal vanishes midway. The way back has to begin where the camera is now, not at
    // either view.
    second.Object().DestroyImmediately();
    Step();
    EXPECT_THAT(object.Position(), IsNear(Vec3(4, 0, 2), 0.01f));
    Run(1);
    EXPECT_THAT(object.Position(), IsNear(first.Object().Position()));
}

TEST_F(CameraTest, AViewTrailsItsTargetByTheSameDistanceAtAnyFrameRate) {
    object.Add<CameraRig>();
    SceneObject& target = SceneObject::Create("Target");
    VirtualCamera& view = ViewAt({}, 10);
    view.follow = view.lookAt = target;
    view.followOffset = {10, 0, 0};
    view.damping = {0, 0, 0.25f};

    for (const float seconds : {1.0f / 20, 1.0f / 144}) {
        frameSeconds = seconds;
        for (int frame = 0; frame < 400; ++frame) {
            target.SetPosition(target.Position() + Vec3(0, 1, 4) * seconds);
            Step();
        }
        // Damping of 0.25 s at 4 units per second leaves the view 4 * 0.25 = 1 behind in z. The
        // undamped y keeps up.
        EXPECT_THAT(object.Position() - target.Position(), IsNear(Vec3(10, 0, -1), 0.01f));
        // The view faces as it would from its full offset. Aiming from the trailing place would
        // give about (-0.995, 0, 0.1).
        EXPECT_THAT(object.Rotation() * kForward, IsNear(-kRight));
    }

    const Vec3 last = object.Position();
    target.DestroyImmediately();
    Step();
    EXPECT_THAT(object.Position(), IsNear(last));
}

}  // namespace
