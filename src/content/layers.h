#pragma once

namespace Layer {

inline constexpr int kDefault = 0;
/// Whatever counts as ground: rays look for it, and the rival and the boosters are put down on it.
inline constexpr int kPlatform = 1;
/// Solid, but nothing to stand on: tunnel roofs, trapdoors.
inline constexpr int kObstacle = 2;
/// A vehicle's one body collider. Triggers that are to act once a vehicle listen for it.
inline constexpr int kHull = 3;
/// The dozens of colliders on a wheel.
inline constexpr int kRail = 4;
/// Triggers that only a hull sets off.
inline constexpr int kSensor = 5;
/// Triggers that only rails set off.
inline constexpr int kLava = 6;
/// Triggers that any part of a vehicle sets off.
inline constexpr int kVehicleSensor = 7;
/// Loose things that vehicles push about: balls, ropes, spinners, the bricks of a soft wall.
inline constexpr int kDebris = 8;

/// Tells the physics which layers never meet.
void SetUpCollisions();

}  // namespace Layer

namespace Tag {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kEnemy = "Enemy";

}  // namespace Tag
