#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// Starts tweens. Each reads its start value when it first runs, plays in game time with `kDefaultEase`
/// unless told otherwise, and ends with its owner: the object that it changes, active or not. Of two tweens
/// of one value, the later has the last word in each frame.
namespace Tweens {

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 localPosition, float seconds);
Tween Scale(SceneObject& object, Vec3 localScale, float seconds);
/// Turns the shortest way.
Tween RotateLocal(SceneObject& object, Quat localRotation, float seconds);
/// Adds `degrees` about the object's own axes: 720 turns it twice.
Tween RotateBy(SceneObject& object, Vec3 degrees, float seconds);

/// Swings the local scale by up to `punch` and lets it settle where it began. `vibrations` is swings per
/// second; `elasticity`, from 0 to 1, is how far it also swings the other way.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrations = 10, float elasticity = 1);

/// Takes any number to `target`.
Tween Number(const Tracked& owner, std::function<float()> get, std::function<void(float)> set, float target,
             float seconds);

/// An empty sequence, linear as a whole.
Sequence NewSequence(const Tracked& owner);

/// `Tween::Kill` and `Tween::Complete` for every tween of `owner` that is not part of a sequence.
void KillAll(const Tracked& owner);
void CompleteAll(const Tracked& owner);

/// How many tweens are playing; a sequence counts as one.
int LiveCount();

/// Plays this frame's share of every tween. Called by the engine.
void Advance();

}  // namespace Tweens
