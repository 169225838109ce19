#pragma once

#include "content/vehicles/vehicle.h"
#include "drawing/ui_path_drawer.h"
#include "race/fall_fail_handler.h"
#include "race/player_animator.h"

/// The vehicle that rolls on whatever was drawn last.
struct PlayerVehicle {
    Vehicle vehicle;
    FallFailHandler& fall;
    PlayerAnimator& dancer;
};

PlayerVehicle AddPlayerVehicle(Scene& scene, Brendix::Draw::UIPathDrawer& pad);
