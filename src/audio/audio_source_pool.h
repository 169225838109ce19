#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <queue>

#include "engine/sound/audio_source.h"

/// Hands out the sound manager's effect sources, and takes back those that have finished.
class AudioSourcePool {
public:
    using Clip = std::shared_ptr<AudioClip>;

    AudioSource& Play(const Clip& clip, bool loop);
    /// These ask the first source in use that has `clip`.
    bool IsPlaying(const Clip& clip) const;
    bool IsMute(const Clip& clip) const;
    /// Stops `clip` on every source of the loaded scenes, pooled or not.
    static void Stop(const Clip& clip);

private:
    void CheckInUse();
    AudioSource& TakeSource();
    Ref<AudioSource> GetInUse(const Clip& clip) const;

    std::queue<Ref<AudioSource>> audioSources;  ///< The free ones, oldest first.
    std::list<Ref<AudioSource>> inuse;
    std::int64_t lastCheckFrame = -1;
};
