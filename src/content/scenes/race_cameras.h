#pragma once

#include "content/vehicles/player_vehicle.h"
#include "engine/scene/scene.h"
#include "race/camera_state_controller.h"

/// The camera, and the views it takes of the player: at the start, racing, past the line and dancing.
Brendix::Cameras::CameraStateController& AddRaceCameras(Scene& scene, const PlayerVehicle& player);
