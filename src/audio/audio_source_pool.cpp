/*
 * Reuses effect sources instead of making one for each sound. `Play` first moves finished sources
 * from `inuse` to the free queue, then takes the oldest free one or builds another under the
 * current `AudioMrg`. That manager must therefore exist before the first sound.
 */
#include "audio/audio_source_pool.h"

#include "audio/audio_mrg.h"
#include "engine/scene/scenes.h"
#include "engine/sound/audio_listener.h"

AudioSource& AudioSourcePool::Play(const Clip& clip, bool loop) {
    // Sweeps at most once a frame: of two sounds in frame 120, the first finds an older number and
    // sweeps, the second finds 120 and does not.
    if (std::exchange(lastCheckFrame, Time::Frame()) != Time::Frame()) CheckInUse();

    AudioSource& source = TakeSource();
    inuse.emplace_back(source);
    source.clip = clip;
    source.loop = loop;
    source.Play();
    return source;
}

bool AudioSourcePool::IsPlaying(const Clip& clip) const {
    const Ref<AudioSource> source = GetInUse(clip);
    return source && source->IsPlaying();
}

bool AudioSourcePool::IsMute(const Clip& clip) const {
    const Ref<AudioSource> source = GetInUse(clip);
    return source && source->mute;
}

// Leaves `inuse` alone; a later sweep collects the pooled sources stopped here.
void AudioSourcePool::Stop(const Clip& clip) {
    // An unknown name must not match the sources that play only one-shots.
    if (!clip) return;
    for (const Ref<AudioSource>& source : Scenes::FindAll<AudioSource>()) {
        if (source->clip == clip) source->Stop();
    }
}

void AudioSourcePool::CheckInUse() {
    // During a pause nothing is taken back, so a held-up sound cannot lose its source to another
    // clip.
    if (AudioListener::IsPaused()) return;
    inuse.remove_if([this](const Ref<AudioSource>& source) {
        const bool finished = source && !source->IsPlaying();
        if (finished) audioSources.push(source);
        return finished;
    });
}

AudioSource& AudioSourcePool::TakeSource() {
    while (!audioSources.empty()) {
        const Ref<AudioSource> oldest = audioSources.front();
        audioSources.pop();
        // Sources destroyed while they waited are dropped here.
        if (oldest) return *oldest;
    }
    const AudioMrg& manager = *AudioMrg::instance;
    auto& source = manager.Object().AddChild("audio Source").Add<AudioSource>();
    source.output = manager.soundMixer;
    return source;
}

Ref<AudioSource> AudioSourcePool::GetInUse(const Clip& clip) const {
    const auto found = std::ranges::find_if(
        inuse, [&](const Ref<AudioSource>& source) { return source && source->clip == clip; });
    return found == inuse.end() ? nullptr : *found;
}
