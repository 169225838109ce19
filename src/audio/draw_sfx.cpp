/*
 * Runs an endless clip routine and a volume tween side by side on one source. Stopping ends the
 * routine at once, while the clip already sounding plays on under the fade.
 */
#include "audio/draw_sfx.h"

#include "engine/tween/tweens.h"

void DrawSfx::StartPlaying() {
    Require(!clips.empty(), "the drawing sound has no clips");
    FadeInAudio();
    StartRoutine(PlayRandom());
}

void DrawSfx::StopPlaying() {
    StopAllRoutines();
    FadeOutAudio().OnComplete(*this, [this] { audioSource->Stop(); });
}

void DrawSfx::FadeInAudio() {
    // A fade-out left from the last stop has to go first, or its completion would stop the source
    // during the new stroke.
    fadeTween.Kill();
    FadeAudio(true);
}

Tween DrawSfx::FadeAudio(bool fadeIn) {
    AudioSource& source = *audioSource;
    source.volume = fadeIn ? 0 : maxVolume;
    fadeTween = Tweens::Number(
        source, [&source] { return source.volume; }, [&source](float volume) { source.volume = volume; },
        fadeIn ? maxVolume : 0, volumeFadeDuration);
    return fadeTween;
}

Routine DrawSfx::PlayRandom() {
    while (true) {
        // Relies on the upper bound being exclusive: three clips give 0 to 2.
        const auto clip = clips.at(random.Int(0, static_cast<int>(clips.size())));
        Require(clip, "a drawing clip is missing");
        audioSource->PlayOneShot(clip);
        co_await Seconds(clip->Length());
    }
}
