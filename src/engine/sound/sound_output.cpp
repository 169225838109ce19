/*
 * Connects the engine's loop to the `SoundDevice` and, in loopback mode, keeps a recording of its
 * mix. Each `Update` then mixes as many samples as the clock has moved on and appends them with
 * their limiter gains, until `TakeMix` hands the mix over. In the other modes the recording stays
 * empty.
 */
#include "engine/sound/sound_output.h"

#include "engine/core/time.h"
#include "engine/sound/audio_source.h"
#include "engine/sound/sound_device.h"

namespace SoundOutput {
namespace {

struct Recording {
    bool running = false;
    std::int64_t samplesMixed = 0;
    std::vector<Sample> mix;
    std::vector<float> limiterGains;
};

void RecordUpToNow(Recording& recording) {
    const std::int64_t samplesDue = std::llround(Time::RealNow() * kSampleRate);
    // The difference of rounded totals, so that rounding errors do not add up: totals of 100.4,
    // 200.8 and 301.2 give 100, 101 and 100 samples.
    const auto count =
        static_cast<std::size_t>(samplesDue - std::exchange(recording.samplesMixed, samplesDue));
    recording.mix.resize(recording.mix.size() + count);
    recording.limiterGains.resize(recording.mix.size());
    Service<SoundDevice>().Mix(std::span(recording.mix).last(count),
                               std::span(recording.limiterGains).last(count));
}

}  // namespace

std::vector<Sample> TakeMix() {
    Recording& recording = Service<Recording>();
    // The gains go with the mix they belong to, so `LimiterGains` has to be called before this.
    recording.limiterGains.clear();
    return std::exchange(recording.mix, {});
}

std::vector<float> LimiterGains() {
    return Service<Recording>().limiterGains;
}

void SetMasterDecibels(float decibels) {
    Service<SoundDevice>().SetMasterGain(std::pow(10.0f, decibels / 20));
}

float LoudestQueued() {
    return Service<SoundDevice>().LoudestQueued();
}

void Open(SoundMode mode) {
    SoundDevice& device = Service<SoundDevice>();
    if (mode == SoundMode::Device && !device.OpenSpeakers())
        Log::Info("No sound device: the game runs silent");
    if (mode == SoundMode::Loopback) {
        Require(device.OpenLoopback(), "cannot open the loopback sound device");
        Service<Recording>().running = true;
    }
}

void Update() {
    AudioSource::UpdateAll();
    // Comes after the sources, so that what their update changes is already in this frame's mix.
    if (Recording& recording = Service<Recording>(); recording.running) RecordUpToNow(recording);
}

}  // namespace SoundOutput
