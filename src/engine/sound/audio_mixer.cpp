/*
 * Stores one decibel level per parameter, which groups look up through their mixer and turn into a
 * factor.
 */
#include "engine/sound/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

AudioMixerGroup& AudioMixer::AddGroup(const std::string& parameter) {
    // An existing parameter keeps its level.
    levels.try_emplace(parameter, 0.0f);
    return CreateAsset<AudioMixerGroup>(*this, parameter);
}

float AudioMixer::Decibels(const std::string& parameter) const {
    RequireExposed(parameter);
    return levels.at(parameter);
}

void AudioMixer::SetDecibels(const std::string& parameter, float decibels) {
    RequireExposed(parameter);
    // NaN would pass through the clamp unchanged.
    Require(!std::isnan(decibels), "\"{}\" cannot be {}", parameter, decibels);
    levels[parameter] = std::clamp(decibels, kSilence, kLoudest);
}

void AudioMixer::RequireExposed(const std::string& parameter) const {
    Require(levels.contains(parameter), "the mixer exposes no \"{}\"", parameter);
}

float AudioMixerGroup::Gain() const {
    const float decibels = mixer->Decibels(parameter);
    // -20 dB gives 0.1; -80 would give 0.0001, so silence is made an exact 0.
    return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.0f, decibels / 20);
}
