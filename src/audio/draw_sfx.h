#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/sound/audio_source.h"
#include "engine/tween/tween.h"

/// The sound of drawing: random clips back to back, faded in at the start and out at the stop.
class DrawSfx : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<AudioClip>> clips;  ///< At least one.
    float volumeFadeDuration = 0.3f;                ///< In game seconds.
    float maxVolume = 0.7f;

    /// A second call before a stop plays two rows of clips at once.
    void StartPlaying();
    /// Always fades from `maxVolume`.
    void StopPlaying();

private:
    void FadeInAudio();
    Tween FadeOutAudio() { return FadeAudio(false); }
    Tween FadeAudio(bool fadeIn);
    Routine PlayRandom();

    Tween fadeTween;
    Random random;
};
