/*
 * Kills any running scale tween before starting the next, so two never fight over the mesh.
 */
#include "race/rail.h"

#include "engine/tween/tweens.h"

Tween Rail::AnimateScale(float from, float to) {
    SceneObject& mesh = splineMesh->Object();
    scaleTween.Kill();
    mesh.SetLocalScale(Vec3(from));
    scaleTween = Tweens::Scale(mesh, Vec3(to), animDuration).SetEase(animEase);
    return scaleTween;
}
