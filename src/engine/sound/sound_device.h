#pragma once

#include <optional>
#include <span>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/sound/audio_clip.h"

/// The run's connection to OpenAL, if it has one. Private to this folder.
class SoundDevice {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() { Close(); }

    /// False if the machine has no sound device.
    bool OpenSpeakers();
    /// Opens a device that mixes only when `Mix` asks it to.
    bool OpenLoopback();

    /// A source for the caller to delete; none while no device is open, or when all its sources are taken.
    std::optional<ALuint> NewSource();
    /// The next samples of the loopback device.
    void Mix(std::span<Sample> samples);

private:
    bool Start(ALCdevice* opened);
    void Close();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};
