#include "engine/sound/sound_device.h"

#include <array>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kMostVoices = 64;
/// Above the mixer's +20 dB; a source's gain would else stop at 1.
constexpr float kGreatestGain = 16;

/// Hides standard error while it lives: the drivers fill it with complaints about each device they try.
class QuietDrivers {
public:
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
    return Start(alcOpenDevice(nullptr));
}

bool SoundDevice::OpenLoopback() {
    const QuietDrivers quiet;
    return Start(alcLoopbackOpenDeviceSOFT(nullptr));
}

bool SoundDevice::Start(ALCdevice* opened) {
    // Speakers choose their own format. The limiter turns a pile of sounds down instead of clipping it.
    // No sound goes through an effect, and each send would cost every voice its memory.
    // clang-format off
    constexpr std::array<ALCint, 17> kAttributes{
        ALC_FREQUENCY, kSampleRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_MONO_SOURCES, 0,
        ALC_STEREO_SOURCES, kMostVoices,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
        ALC_MAX_AUXILIARY_SENDS, 0,
        0};
    // clang-format on
    device = opened;
    if (device) context = alcCreateContext(device, kAttributes.data());
    if (context && alcMakeContextCurrent(context)) return true;
    Close();
    return false;
}

void SoundDevice::Close() {
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
}

std::optional<ALuint> SoundDevice::NewSource() {
    if (!context) return std::nullopt;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;
    alSourcef(source, AL_MAX_GAIN, kGreatestGain);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return source;
}

void SoundDevice::Mix(std::span<Sample> samples) {
    if (!samples.empty()) alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(samples.size()));
}
