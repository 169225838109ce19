/*
 * Plays a clip and overlapping one-shots as voices, which UpdateAll advances for every registered
 * source that is playing.
 */
#include "engine/sound/audio_source.h"

#include "engine/sound/audio_listener.h"
#include "engine/sound/voice.h"

namespace {

using Sources = std::vector<Ref<AudioSource>>;

}  // namespace

AudioSource::AudioSource() = default;
// Defined here because destroying the voices needs the complete Voice type, which the header only
// declares.
AudioSource::~AudioSource() = default;

void AudioSource::OnCreate() {
    Service<Sources>().emplace_back(*this);
}

void AudioSource::Play() {
    clipVoice.reset();
    if (clip && IsRunning()) clipVoice = Voice::Create(clip, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot) {
    if (shot && IsRunning()) oneShots.push_back(Voice::Create(std::move(shot), false));
}

void AudioSource::Stop() {
    clipVoice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return clipVoice || !oneShots.empty();
}

void AudioSource::UpdateAll() {
    Sources& sources = Service<Sources>();
    // Must precede the loop, which dereferences each entry unchecked.
    std::erase(sources, nullptr);
    for (const Ref<AudioSource>& source : sources) {
        if (source->IsPlaying()) Guarded(*source, [&] { source->Update(); });
    }
}

void AudioSource::Update() {
    const auto hasEnded = [gain = Gain()](const std::unique_ptr<Voice>& voice) {
        return !voice->Advance(gain, AudioListener::IsPaused());
    };
    if (clipVoice && hasEnded(clipVoice)) clipVoice.reset();
    std::erase_if(oneShots, hasEnded);
}

float AudioSource::Gain() const {
    // Voices still advance while muted, so the sound moves on unheard.
    if (mute) return 0;
    // Volume 0.5 into a group at -20 dB, with the listener at 1, gives 0.05.
    return Clamp01(volume) * (output ? output->Gain() : 1) * AudioListener::Volume();
}
