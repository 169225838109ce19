/*
 * Raises the chosen camera's priority after lowering the last one's, so choosing the same camera
 * twice keeps it raised.
 */
#include "race/camera_state_controller.h"

namespace Brendix::Cameras {

void CameraStateController::SwitchCamera(VirtualCamera& camera) {
    constexpr int kActivePriority = 1000;
    if (activeCam) activeCam->priority = 0;
    activeCam = camera;
    camera.priority = kActivePriority;
}

}  // namespace Brendix::Cameras
