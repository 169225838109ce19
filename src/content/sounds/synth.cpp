#include "content/sounds/synth.h"

#include <cstdint>

namespace Synth {
namespace {

constexpr double kSampleSeconds = 1.0 / kSampleRate;
constexpr double kInaudible = 1e-3;

float Fraction(double positive) {
    return static_cast<float>(positive - static_cast<double>(static_cast<std::int64_t>(positive)));
}

/// A sine by its series around a zero crossing, good to 0.0002 and far cheaper than the library's.
float Sine(double cycles) {
    const float triangle = std::abs(Fraction(cycles + 0.75) - 0.5f) - 0.25f;
    const float x = 2 * kPi * triangle;
    const float x2 = x * x;
    return x * (1 - x2 * (1.0f / 6 - x2 * (1.0f / 120 - x2 * (1.0f / 5040))));
}

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// A number from -1 to 1 that looks random, but is always the same for an index.
float Scatter(std::uint32_t index) {
    for (int round = 0; round < 2; ++round) index = (index ^ (index >> 15)) * 0x9e3779b1;
    return static_cast<float>(index >> 8) / (1 << 23) - 1;
}

/// Wanders from one scattered value to the next, once for each whole number of `position`.
float Noise(double position) {
    const auto index = static_cast<std::uint32_t>(position);
    return Lerp(Scatter(index), Scatter(index + 1), Smooth(Fraction(position)));
}

/// How many cycles the note's pitch has made after `time` seconds.
double Cycles(const Instrument& instrument, const Note& note, double time) {
    const double slid = (note.slide - 1) * time * time / (2 * (note.length + instrument.release));
    if (instrument.vibrato == 0) return note.pitch * (time + slid);
    const double wavered =
        Sine(time * instrument.vibratoRate) * instrument.vibrato / (2 * kPi * instrument.vibratoRate);
    return note.pitch * (time + slid + wavered);
}

/// Starts and ends at 0, so that no note clicks.
float Envelope(const Instrument& instrument, const Note& note, float time) {
    return Smooth(Clamp01(time / instrument.attack)) *
           Smooth(Clamp01(1 - (time - note.length) / instrument.release));
}

/// Adds the note to `samples`, which start `first` samples after it does.
void AddNote(const Instrument& instrument, const Note& note, float gain, int first,
             std::span<Sample> samples) {
    const Sample speakers =
        Sample(1 - std::max(note.pan, 0.0f), 1 + std::min(note.pan, 0.0f)) * note.level * gain;
    // Each note takes its own stretch of the noise.
    const double noiseStart = std::abs(note.at) * 7919 + note.pitch;
    for (const Overtone& overtone : instrument.overtones) {
        double time = first * kSampleSeconds;
        double level = overtone.level * std::exp(-overtone.decay * time);
        const double fall = std::exp(-overtone.decay * kSampleSeconds);
        for (Sample& sample : samples) {
            if (level < kInaudible) break;
            const double cycles = Cycles(instrument, note, time) * overtone.ratio;
            const float texture = overtone.noise > 0 ? Noise(noiseStart + cycles * overtone.noise) : 1;
            const float swell = Envelope(instrument, note, static_cast<float>(time));
            sample += speakers * (Sine(cycles) * texture * swell * static_cast<float>(level));
            time += kSampleSeconds;
            level *= fall;
        }
    }
}

int ToSamples(float seconds) {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

}  // namespace

Score& Score::Play(const Instrument& instrument, const Note& note) {
    entries.push_back({&instrument, note});
    return *this;
}

AudioClip Score::Once(float mixerDecibels) const {
    float end = 0;
    for (const Entry& entry : entries) end = std::max(end, entry.End());
    return Looped(end, mixerDecibels);
}

AudioClip Score::Looped(float seconds, float mixerDecibels) const {
    const float gain = std::pow(10.0f, -mixerDecibels / 20);
    return {seconds,
            [entries = entries, gain, period = ToSamples(seconds)](int first, std::span<Sample> samples) {
                const int count = static_cast<int>(samples.size());
                for (const Entry& entry : entries) {
                    // As this pass plays it, and as it rings on from the pass before.
                    for (const int now : {first, first + period}) {
                        const int start = ToSamples(entry.note.at) - now;
                        const int from = std::max(start, 0);
                        const int to = std::min(ToSamples(entry.End()) - now, count);
                        if (from >= to) continue;
                        AddNote(*entry.instrument, entry.note, gain, from - start,
                                samples.subspan(from, to - from));
                    }
                }
            }};
}

}  // namespace Synth
