/*
 * Plays the effects round-robin: with three of them, successive calls take 0, 1, 2 and then 0
 * again.
 */
#include "track/effect_pool.h"

bool EffectPool::PlayNext(Vec3 position) {
    if (effects.empty()) return false;
    ParticleEffect& effect = *effects[currentFxIndex++ % effects.size()];
    effect.Object().SetPosition(position);
    effect.Play();
    return true;
}
