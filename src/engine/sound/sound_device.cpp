/*
 * Mixes the samples queued on a set of channels into one stereo stream and passes it through the
 * limiter. A caller takes a channel, queues samples on its ring and steers its gain; the mix is
 * then pulled by the audio library's thread through `FeedSpeakers`, or by a caller of `Mix`, and
 * both end in `MixLocked`. One mutex guards the channels and the limiter, and it is not recursive,
 * so `MixLocked` and `PlayInto` rely on their caller to hold it.
 */
#include "engine/sound/sound_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// About a fortieth of a second: how far the speakers' thread mixes ahead.
constexpr Uint16 kSpeakerBlock = 1024;
/// A change of gain takes about 3 ms.
constexpr float kRampSamples = 128;
constexpr float kFullScale = 32767;

/// Hides standard error while it lives: the drivers fill it with complaints about each device they try.
class QuietDrivers {
public:
    // `original` is initialised before this body runs, so it still refers to the real standard
    // error.
    QuietDrivers() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietDrivers(const QuietDrivers&) = delete;
    QuietDrivers& operator=(const QuietDrivers&) = delete;
    ~QuietDrivers() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

}  // namespace

bool SoundDevice::OpenSpeakers() {
    const QuietDrivers quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The speakers may want another rate or format; the library converts to it.
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kSpeakerBlock,
                               .callback = FeedSpeakers,
                               .userdata = this};
    speakers = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (speakers == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device opens paused. The buffer needs its size before playback starts, for
    // `FeedSpeakers` works in pieces of that size and would loop forever on an empty one.
    speakerMix.resize(kSpeakerBlock);
    open = true;
    SDL_PauseAudioDevice(speakers, 0);
    return true;
}

bool SoundDevice::OpenLoopback() {
    open = true;
    return true;
}

void SoundDevice::Close() {
    // The lock must not be held here: closing the device waits for a running callback, which takes
    // the lock itself.
    if (speakers != 0) {
        SDL_CloseAudioDevice(std::exchange(speakers, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open = false;
}

std::optional<int> SoundDevice::TakeChannel(std::size_t capacity) {
    const std::scoped_lock locked(lock);
    if (!open) return std::nullopt;
    const auto free = std::ranges::find(channels, false, &Channel::taken);
    if (free == channels.end()) return std::nullopt;
    // The assignment below resets the other fields, so the ring is moved out first to keep its
    // memory.
    std::vector<StoredSample> ring = std::move(free->ring);
    ring.resize(capacity);
    *free = {.taken = true, .ring = std::move(ring)};
    return static_cast<int>(free - channels.begin());
}

void SoundDevice::Release(int channel) {
    const std::scoped_lock locked(lock);
    // The ring stays, for the next sound on this channel.
    channels[channel].taken = false;
    channels[channel].queued = 0;
}

std::size_t SoundDevice::Queued(int channel) {
    const std::scoped_lock locked(lock);
    return channels[channel].queued;
}

void SoundDevice::Queue(int channel, std::span<const Sample> samples) {
    const std::scoped_lock locked(lock);
    Channel& to = channels[channel];
    const std::size_t size = to.ring.size();
    const std::size_t count = std::min(samples.size(), size - to.queued);
    // Writing starts behind the last queued sample and wraps: in a ring of 20480 with `next` at
    // 20000 and 4096 queued, it starts at 24096 % 20480 = 3616.
    for (std::size_t i = 0, at = (to.next + to.queued) % size; i < count; ++i, at = (at + 1) % size) {
        // Measured before the clamp, so it can pass 1; unclamped, such a sample would not fit 16
        // bits.
        loudestQueued = std::max({loudestQueued, std::abs(samples[i].x), std::abs(samples[i].y)});
        to.ring[at] = StoredSample(glm::clamp(samples[i], -1.0f, 1.0f) * kFullScale);
    }
    to.queued += count;
}

void SoundDevice::Steer(int channel, float gain, bool paused) {
    const std::scoped_lock locked(lock);
    Channel& steered = channels[channel];
    if (!steered.steered) steered.heardGain = gain;
    steered.steered = true;
    steered.paused = paused;
    steered.gain = gain;
    // The ramp starts from the gain heard now, so a call in the middle of one causes no jump. From
    // 1 down to 0.5 each step is -0.5 / 128, about -0.0039.
    steered.rampStep = (gain - steered.heardGain) / kRampSamples;
}

void SoundDevice::SetMasterGain(float gain) {
    const std::scoped_lock locked(lock);
    limiter.masterGain = gain;
}

float SoundDevice::LoudestQueued() {
    const std::scoped_lock locked(lock);
    return loudestQueued;
}

void SoundDevice::Mix(std::span<Sample> samples, std::span<float> limiterGains) {
    const std::scoped_lock locked(lock);
    MixLocked(samples, limiterGains);
}

void SoundDevice::FeedSpeakers(void* device, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SoundDevice*>(device);
    const std::scoped_lock locked(self.lock);
    for (std::size_t left = static_cast<std::size_t>(bytes) / sizeof(Sample); left > 0;) {
        const std::span mix = std::span(self.speakerMix).first(std::min(left, self.speakerMix.size()));
        self.MixLocked(mix);
        for (const Sample sample : mix) {
            const std::array<float, 2> speakerPair{sample.x, sample.y};
            std::memcpy(stream, speakerPair.data(), sizeof speakerPair);
            stream += sizeof speakerPair;
        }
        left -= mix.size();
    }
}

void SoundDevice::MixLocked(std::span<Sample> mix, std::span<float> limiterGains) {
    std::ranges::fill(mix, Sample());
    for (Channel& channel : channels) {
        // A paused channel keeps its queue and its place, and goes on from there.
        if (channel.taken && !channel.paused) channel.PlayInto(mix);
    }
    limiter.Apply(mix, limiterGains);
}

void SoundDevice::Channel::PlayInto(std::span<Sample> mix) {
    const std::size_t count = std::min(mix.size(), queued);
    for (std::size_t i = 0; i < count; ++i) {
        if (heardGain != gain) {
            heardGain += rampStep;
            // Both sides are true once a rising gain has passed its target, and both false once a
            // falling one has, so rounding cannot carry it beyond.
            if ((rampStep > 0) == (heardGain > gain)) heardGain = gain;
        }
        mix[i] += Sample(ring[next]) * (heardGain / kFullScale);
        next = (next + 1) % ring.size();
    }
    queued -= count;
}
