#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/sound/audio_clip.h"
#include "engine/sound/master_limiter.h"

/// The run's sound output, if it has one. Private to this folder.
///
/// It has a few channels, each playing in turn the samples queued on it, at a gain of its own, and it
/// mixes them itself. The speakers take the mix on a thread of their own, so a channel plays on through
/// what it holds while the game's loop stalls. The loopback device mixes only when `Mix` asks it to.
class SoundDevice {
public:
    /// The most sounds heard at once; beyond these, sounds only keep time.
    static constexpr int kChannels = 64;

    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() { Close(); }

    /// False if the machine has no sound device.
    bool OpenSpeakers();
    /// Opens a device that mixes only when `Mix` asks it to.
    bool OpenLoopback();

    /// A silent channel that holds up to `capacity` samples, for the caller to `Release`. None while no
    /// device is open, or when all channels are taken.
    std::optional<int> TakeChannel(std::size_t capacity);
    void Release(int channel);
    /// The samples queued on `channel` and not yet played.
    std::size_t Queued(int channel);
    /// Queues what there is room for.
    void Queue(int channel, std::span<const Sample> samples);
    /// A change of gain is heard as a short ramp, not as a click.
    void Steer(int channel, float gain, bool paused);

    /// A factor on the whole mix, ahead of its limiter.
    void SetMasterGain(float gain);
    /// The greatest swing of any sample queued so far; from 1 on, samples were cut to full scale to be held.
    float LoudestQueued();

    /// The next samples of the loopback device, and the limiter's gain on each of them.
    void Mix(std::span<Sample> samples, std::span<float> limiterGains);

private:
    /// Held at 16 bits a speaker, as sound cards take it.
    using StoredSample = glm::vec<2, std::int16_t>;

    struct Channel {
        bool taken = false;
        bool paused = true;
        bool steered = false;  ///< Until its first gain, a channel starts at whatever gain it is given.
        std::vector<StoredSample> ring;
        std::size_t next = 0;  ///< The ring's next sample to play.
        std::size_t queued = 0;
        float gain = 0;
        float heardGain = 0;  ///< On its way to `gain`.
        float rampStep = 0;

        void PlayInto(std::span<Sample> mix);
    };

    static void FeedSpeakers(void* device, std::uint8_t* stream, int bytes);
    void MixLocked(std::span<Sample> mix, std::span<float> limiterGains = {});
    void Close();

    std::mutex lock;
    bool open = false;
    std::uint32_t speakers = 0;
    std::array<Channel, kChannels> channels;
    MasterLimiter limiter;
    float loudestQueued = 0;
    std::vector<Sample> speakerMix;
};
