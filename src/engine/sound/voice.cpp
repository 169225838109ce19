#include "engine/sound/voice.h"

#include <array>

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

/// Keeps a channel of the device fed with the coming blocks of a clip.
class StreamingVoice final : public Voice {
public:
    StreamingVoice(int channel, std::shared_ptr<AudioClip> clip, bool loop)
        : channel(channel), clip(std::move(clip)), loop(loop) {}

    ~StreamingVoice() override { Service<SoundDevice>().Release(channel); }

    static std::size_t Capacity(bool loop) {
        return (loop ? kLoopBlocksAhead : kBlocksAhead) * kBlockSamples;
    }

    bool Advance(float gain, bool paused) override {
        SoundDevice& device = Service<SoundDevice>();
        QueueBlocks(device);
        if (device.Queued(channel) == 0) return false;
        device.Steer(channel, gain, paused);
        return true;
    }

private:
    static constexpr std::size_t kBlockSamples = 4096;  ///< About a tenth of a second.
    /// The queue fills over several frames, so that starting a clip does not hold one up.
    static constexpr int kBlocksPerFrame = 2;
    /// Music must outlast the longest stall of the loop, which is a request that times out.
    static constexpr std::size_t kLoopBlocksAhead = 16;
    static constexpr std::size_t kBlocksAhead = 5;

    void QueueBlocks(SoundDevice& device) {
        for (int i = 0; i < kBlocksPerFrame && (loop || cursor < clip->SampleCount()); ++i) {
            if (Capacity(loop) - device.Queued(channel) < kBlockSamples) return;
            std::array<Sample, kBlockSamples> block;
            device.Queue(channel, ReadNext(block));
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

    int channel;
    std::shared_ptr<AudioClip> clip;
    bool loop;
    int cursor = 0;  ///< The clip's next sample to queue.
};

}  // namespace

std::unique_ptr<Voice> Voice::Create(std::shared_ptr<AudioClip> clip, bool loop) {
    if (const auto channel = Service<SoundDevice>().TakeChannel(StreamingVoice::Capacity(loop))) {
        return std::make_unique<StreamingVoice>(*channel, std::move(clip), loop);
    }
    return std::make_unique<SilentVoice>(clip->Length(), loop);
}
