/*
 * Sends music to a source of its own and effects to a pool, each through its own mixer group. The
 * switches are loaded at creation, before the first frame starts the music and sets both mixer
 * levels. Switching off only silences a mixer group, so sources keep running and are heard again
 * when it is switched on.
 */
#include "audio/audio_mrg.h"

#include "audio/audio_clip_path.h"
#include "audio/saved_switch.h"
#include "engine/scene/scene_object.h"
#include "sdk/channel_sdk.h"

void AudioMrg::OnCreate() {
    instance = *this;
    isSoundActive = SavedSwitch::IsOn(isSoundActive_);
    isMusicActive = SavedSwitch::IsOn(isMusicActive_);
    isVibrateActive = SavedSwitch::IsOn(isVibrateActive_);
}

void AudioMrg::OnFirstFrame() {
    PlayMusic(AudioClipPath::bgm, true);
    UpdateSoundState();
}

void AudioMrg::PlayMusic(const std::string& path, bool loop) {
    music = Object().AddChild("bgm").Add<AudioSource>();
    music->output = musicMixer;
    music->clip = AudioClips::Find(path);
    music->loop = loop;
    music->Play();
    UpdateMusicState();
}

void AudioMrg::PlaySound(const std::string& path, bool loop) {
    audioSourcePool.Play(AudioClips::Find(path), loop);
    UpdateSoundState();
}

void AudioMrg::PlayButtonClick() {
    PlaySound(AudioClipPath::click_btn, false);
}

void AudioMrg::PhoneShock() const {
    if (isVibrateActive) ChannelSdk::Current().Vibrate();
}

// The music's source is outside the pool, so it does not count here.
bool AudioMrg::IsPlaying(const std::string& path) const {
    return audioSourcePool.IsPlaying(AudioClips::Find(path));
}

bool AudioMrg::IsMute(const std::string& path) const {
    return audioSourcePool.IsMute(AudioClips::Find(path));
}

// Reaches further than the two queries above: the music stops too if its clip is named.
void AudioMrg::StopSound(const std::string& path) {
    AudioSourcePool::Stop(AudioClips::Find(path));
}

void AudioMrg::UpdateSoundState() {
    soundMixer->Mixer().SetDecibels(kSoundParameter, isSoundActive ? kSoundDecibels : AudioMixer::kSilence);
}

void AudioMrg::UpdateMusicState() {
    musicMixer->Mixer().SetDecibels(kMusicParameter, isMusicActive ? kMusicDecibels : AudioMixer::kSilence);
}

// The flag must flip before the update, which reads it to choose between 20 decibels and silence.
// A manager must already exist, since the static call goes through `instance`.
void AudioMrg::ToggleSound() {
    isSoundActive = !isSoundActive;
    SavedSwitch::Set(isSoundActive_, isSoundActive);
    instance->UpdateSoundState();
}

void AudioMrg::ToggleMusic() {
    isMusicActive = !isMusicActive;
    SavedSwitch::Set(isMusicActive_, isMusicActive);
    instance->UpdateMusicState();
}

void AudioMrg::ToggleVibrate(bool vibrateOn) {
    isVibrateActive = vibrateOn;
    SavedSwitch::Set(isVibrateActive_, vibrateOn);
}
