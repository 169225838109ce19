#pragma once

#include <initializer_list>
#include <vector>

#include "engine/render/particle_effect.h"

/// Particle effects that are played in turn.
class EffectPool {
public:
    EffectPool() = default;
    EffectPool(std::initializer_list<Ref<ParticleEffect>> effects) : effects(effects) {}

    void Add(ParticleEffect& effect) { effects.emplace_back(effect); }

    /// Moves the next effect to a world position and plays it. False if the pool is empty.
    bool PlayNext(Vec3 position);

private:
    std::vector<Ref<ParticleEffect>> effects;
    std::size_t currentFxIndex = 0;
};
