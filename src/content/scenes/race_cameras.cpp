#include "content/scenes/race_cameras.h"

#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"

using Brendix::Cameras::CameraStateController;

namespace {

/// Where a view stands and what it looks at, both measured from its target.
struct View {
    Vec3 from;
    Vec3 at;
};

VirtualCamera& AddView(SceneObject& rig, const char* name, SceneObject& target, const View& view) {
    auto& camera = rig.AddChild(name).Add<VirtualCamera>();
    camera.priority = 0;
    camera.fieldOfView = 58;
    camera.follow = target;
    camera.followOffset = view.from;
    camera.lookAt = target;
    camera.lookOffset = view.at;
    camera.damping = {0, 0.7f, 0.25f};  // The hub bobs with every turn of the wheel; the view must not.
    return camera;
}

}  // namespace

CameraStateController& AddRaceCameras(Scene& scene, const PlayerVehicle& player) {
    SceneObject& eye = scene.AddObject("Camera");
    auto& camera = eye.Add<Camera>();
    camera.minHorizontalFieldOfView = 34;
    camera.lensShift = 0.04f;  // The pad covers the lowest third.
    camera.nearClip = 3;
    camera.farClip = 110;  // Just beyond the fog.
    eye.Add<CameraRig>();

    SceneObject& views = scene.AddObject("Views");
    SceneObject& vehicle = player.vehicle.root;
    AddView(views, "Start view", vehicle, {{9.5f, 3.8f, -6.5f}, {-1.5f, -0.5f, 1.6f}}).priority = 1;

    auto& cameras = views.Add<CameraStateController>();
    cameras.followCam = AddView(views, "Follow view", vehicle, {{11.5f, 5.6f, -9}, {-1, -0.6f, 3.4f}});
    cameras.finishCamera = AddView(views, "Finish view", vehicle, {{10.5f, 7, -6}, {-1, -0.5f, 2.5f}});
    cameras.levelEndCamera =
        AddView(views, "Level-end view", player.dancer.Object(), {{10, 3.6f, 1.5f}, {0, 5, 0}});
    return cameras;
}
