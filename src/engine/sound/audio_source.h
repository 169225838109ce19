#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sound/audio_clip.h"
#include "engine/sound/audio_mixer.h"

class Voice;

/// Plays clips in real time, the same from wherever it stands. Disabling it stops it, and it starts nothing
/// while it is not running.
class AudioSource final : public Component {
public:
    std::shared_ptr<AudioClip> clip;  ///< Read by `Play`.
    bool loop = false;                ///< Read by `Play`.
    float volume = 1;                 ///< From 0 to 1; also for the one-shots.
    bool mute = false;
    Ref<AudioMixerGroup> output;  ///< Without one the source goes straight to the listener.

    AudioSource();
    ~AudioSource() override;

    /// Plays `clip` from its start; with none, nothing.
    void Play();
    /// Plays `shot` once, on top of whatever is sounding.
    void PlayOneShot(std::shared_ptr<AudioClip> shot);
    /// Also cuts the one-shots.
    void Stop();
    /// Whether the clip or a one-shot has yet to end.
    bool IsPlaying() const;

    /// Hands every source's sound and level to the output. Called once a frame.
    static void UpdateAll();

protected:
    bool IsCreatedEarly() const override { return true; }
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    void Update();
    float Gain() const;

    std::unique_ptr<Voice> clipVoice;
    std::vector<std::unique_ptr<Voice>> oneShots;
};
