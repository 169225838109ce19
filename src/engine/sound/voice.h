#pragma once

#include <memory>

#include "engine/sound/audio_clip.h"

/// One playing of a clip. Nothing is heard before its first `Advance`, nor after its destruction.
class Voice {
public:
    /// A voice of the sound device; with no device, or none of its voices free, one that only keeps time.
    static std::unique_ptr<Voice> Create(std::shared_ptr<AudioClip> clip, bool loop);
    virtual ~Voice() = default;

    /// Plays on through this frame. False once the clip has ended.
    virtual bool Advance(float gain, bool paused) = 0;
};
