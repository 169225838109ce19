#pragma once

#include "engine/core/color.h"
#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

/// What sets one racer apart from the other.
struct Livery {
    Color body;
    Color rails;
};

inline constexpr Livery kPlayerLivery{Rgb(0x35b6ff), Rgb(0x2563f0)};
inline constexpr Livery kRivalLivery{Rgb(0xff7a6b), Rgb(0xe8283f)};

/// What is seen of a vehicle, apart from its rails. The hub is at the origin.
struct RacerModel {
    Animator& rider;  ///< On the rider's own object; it knows the trigger "Dance".
    SceneObject& handlebar;
    SceneObject& seat;
    SceneObject& crown;
};

RacerModel AddRacerModel(SceneObject& vehicle, const Livery& livery);

/// The stand that holds a waiting vehicle up, with its origin on the ground.
SceneObject& AddStand(SceneObject& parent, Vec3 hub);

/// The block of ice around a frozen vehicle.
SceneObject& AddIceBlock(SceneObject& vehicle);
