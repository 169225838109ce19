#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"

inline constexpr int kSampleRate = 44100;

/// The left and the right speaker at one instant, each from -1 to 1.
using Sample = Vec2;

/// A sound that is computed piece by piece while it plays, so that it takes no time to load and no memory.
class AudioClip {
public:
    /// Adds to `samples`, which start as silence, the part of the sound that begins at sample `first`.
    using Renderer = std::function<void(int first, std::span<Sample> samples)>;

    AudioClip(float seconds, Renderer render);

    float Length() const { return static_cast<float>(sampleCount) / kSampleRate; }
    int SampleCount() const { return sampleCount; }
    /// Overwrites `samples` with the part that begins at sample `first`.
    void Read(int first, std::span<Sample> samples) const;

private:
    int sampleCount;
    Renderer render;
};

/// The clips that are built into the game, by name.
namespace AudioClips {

/// `make` is called when the clip is first asked for.
void Add(const std::string& name, std::function<AudioClip()> make);
/// The same clip every time; none for an unknown name.
std::shared_ptr<AudioClip> Find(const std::string& name);

}  // namespace AudioClips
