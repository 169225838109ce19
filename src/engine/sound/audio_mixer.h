#pragma once

#include <map>
#include <string>

#include "engine/core/asset.h"

class AudioMixerGroup;

/// The levels of groups of sources, each exposed as a named parameter in decibels.
class AudioMixer : public Asset {
public:
    /// At this level and below a group is silent.
    static constexpr float kSilence = -80;
    static constexpr float kLoudest = 20;

    /// A new group whose level, 0 dB at first, is exposed as `parameter`.
    AudioMixerGroup& AddGroup(const std::string& parameter);

    /// These throw for a parameter that is not exposed.
    float Decibels(const std::string& parameter) const;
    void SetDecibels(const std::string& parameter, float decibels);

private:
    void RequireExposed(const std::string& parameter) const;

    std::map<std::string, float> levels;
};

/// Where sources send their sound. Made by `AudioMixer::AddGroup`.
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string parameter)
        : mixer(mixer), parameter(std::move(parameter)) {}

    AudioMixer& Mixer() const { return *mixer; }
    /// The group's level as a factor.
    float Gain() const;

private:
    Ref<AudioMixer> mixer;
    std::string parameter;
};
