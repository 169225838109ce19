#pragma once

#include "content/vehicles/vehicle.h"
#include "race/freeze_actor.h"

/// The vehicle that tries its ready-made shapes at random.
struct RivalVehicle {
    Vehicle vehicle;
    SceneObject& driver;  ///< Switches the shapes while it is active; it starts inactive.
    FreezeActor& freeze;
};

RivalVehicle AddRivalVehicle(Scene& scene);
