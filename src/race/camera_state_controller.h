#pragma once

#include "engine/render/camera_rig.h"

namespace Brendix::Cameras {

/// Chooses which of the race's three cameras the rig shows.
class CameraStateController : public Component {
public:
    Ref<VirtualCamera> followCam;
    Ref<VirtualCamera> levelEndCamera;
    Ref<VirtualCamera> finishCamera;

    void SwitchCamera(VirtualCamera& camera);
    void SwitchToFollowCam() { SwitchCamera(*followCam); }
    void SwitchToLevelEndCamera() { SwitchCamera(*levelEndCamera); }
    void SwitchToFinishCamera() { SwitchCamera(*finishCamera); }

private:
    Ref<VirtualCamera> activeCam;
};

}  // namespace Brendix::Cameras
