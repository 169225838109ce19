#pragma once

#include "engine/render/particle_effect.h"
#include "engine/scene/scene_object.h"

/// Each adds an idle particle effect as a new child of `parent`.
namespace Effects {

ParticleEffect& Flames(SceneObject& parent);
ParticleEffect& Ripple(SceneObject& parent);
ParticleEffect& Spray(SceneObject& parent);
ParticleEffect& Sparkles(SceneObject& parent, Color color);
/// Streams backwards until it is stopped.
ParticleEffect& BoostTrail(SceneObject& parent);
ParticleEffect& Confetti(SceneObject& parent, Vec3 position);

}  // namespace Effects
