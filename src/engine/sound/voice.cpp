#include "engine/sound/voice.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/sound/sound_device.h"

namespace {

class SilentVoice final : public Voice {
public:
    SilentVoice(float seconds, bool loop) : secondsLeft(seconds), loop(loop) {}

    bool Advance(float /*gain*/, bool paused) override {
        if (loop || paused) return true;
        if (secondsLeft <= 0) return false;
        secondsLeft -= Time::RealDelta();
        return true;
    }

private:
    double secondsLeft;
    bool loop;
};

/// Keeps a source of the device fed with the coming blocks of a clip.
class StreamingVoice final : public Voice {
public:
    StreamingVoice(ALuint source, std::shared_ptr<AudioClip> clip, bool loop)
        : source(source), clip(std::move(clip)), loop(loop) {}

    ~StreamingVoice() override {
        alDeleteSources(1, &source);
        alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    }

    bool Advance(float gain, bool paused) override {
        // Asked first, so that a source found stopped has no played blocks left to start over with.
        const ALint state = Query(AL_SOURCE_STATE);
        ReclaimPlayedBlocks();
        // A stopped source would count even new blocks as played. It stops when a stall drains its queue.
        if (state == AL_STOPPED) alSourceRewind(source);
        QueueBlocks();
        if (Query(AL_BUFFERS_QUEUED) == 0) return false;

        alSourcef(source, AL_GAIN, gain);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        if (!paused && state != AL_PLAYING) alSourcePlay(source);
        return true;
    }

private:
    static constexpr int kBlockSamples = 4096;  ///< About a tenth of a second.
    /// The queue fills over several frames, so that starting a clip does not hold one up.
    static constexpr int kBlocksPerFrame = 2;
    /// Music must outlast the longest stall of the loop, which is a request that times out.
    static constexpr int kLoopBlocksAhead = 16;
    static constexpr int kBlocksAhead = 5;

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void ReclaimPlayedBlocks() {
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
        }
    }

    void QueueBlocks() {
        const int room = (loop ? kLoopBlocksAhead : kBlocksAhead) - Query(AL_BUFFERS_QUEUED);
        for (int i = 0; i < std::min(room, kBlocksPerFrame) && (loop || cursor < clip->SampleCount()); ++i) {
            std::array<Sample, kBlockSamples> block;
            Queue(ReadNext(block));
        }
    }

    /// The part of `block` that has been filled: all of it, unless the clip has ended.
    std::span<Sample> ReadNext(std::span<Sample> block) {
        std::size_t filled = 0;
        do {
            if (cursor == clip->SampleCount()) cursor = 0;
            const std::size_t count =
                std::min<std::size_t>(block.size() - filled, clip->SampleCount() - cursor);
            clip->Read(cursor, block.subspan(filled, count));
            cursor += static_cast<int>(count);
            filled += count;
        } while (loop && filled < block.size());
        return block.first(filled);
    }

    void Queue(std::span<const Sample> samples) {
        using Packed = glm::vec<2, std::int16_t>;
        std::array<Packed, kBlockSamples> packed;
        std::ranges::transform(samples, packed.begin(), [](Sample sample) {
            return Packed(glm::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        });
        const ALuint buffer = TakeBuffer();
        alBufferData(buffer, AL_FORMAT_STEREO16, packed.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(Packed)), kSampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }

    ALuint TakeBuffer() {
        if (spareBuffers.empty()) {
            alGenBuffers(1, &buffers.emplace_back());
            return buffers.back();
        }
        const ALuint buffer = spareBuffers.back();
        spareBuffers.pop_back();
        return buffer;
    }

    ALuint source;
    std::shared_ptr<AudioClip> clip;
    bool loop;
    int cursor = 0;  ///< The clip's next sample to queue.
    std::vector<ALuint> buffers;
    std::vector<ALuint> spareBuffers;
};

}  // namespace

std::unique_ptr<Voice> Voice::Create(std::shared_ptr<AudioClip> clip, bool loop) {
    if (const auto source = Service<SoundDevice>().NewSource()) {
        return std::make_unique<StreamingVoice>(*source, std::move(clip), loop);
    }
    return std::make_unique<SilentVoice>(clip->Length(), loop);
}
