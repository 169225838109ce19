#pragma once

#include <span>

#include "engine/sound/audio_clip.h"

/// The greatest swing of either speaker.
inline float Peak(std::span<const Sample> samples) {
    float peak = 0;
    for (const Sample sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

/// The root mean square, in decibels of full scale.
inline float Loudness(std::span<const Sample> samples) {
    double energy = 0;
    for (const Sample sample : samples) energy += Dot(sample, sample) / 2;
    return static_cast<float>(10 * std::log10(energy / static_cast<double>(samples.size())));
}

/// The greatest step from one sample to the next. A click shows as a large one.
inline float SharpestStep(std::span<const Sample> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, Distance(samples[i], samples[i - 1]));
    return step;
}

/// A sine of 100 Hz.
inline AudioClip Hum(float seconds, float amplitude = 0.05f) {
    return {seconds, [amplitude](int first, std::span<Sample> samples) {
                for (Sample& sample : samples) {
                    sample += amplitude * std::sin(2 * kPi * 100 * static_cast<float>(first++) / kSampleRate);
                }
            }};
}
