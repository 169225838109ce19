#pragma once

#include <string>

#include "audio/audio_source_pool.h"
#include "engine/scene/component.h"
#include "engine/sound/audio_source.h"

/// Plays the music and the sound effects by clip name, and keeps the player's three switches for them.
class AudioMrg : public Component {
public:
    /// The mixer's exposed parameters, and their levels while switched on.
    static constexpr const char* kSoundParameter = "SoundVolume";
    static constexpr const char* kMusicParameter = "MusicVolume";
    static constexpr float kSoundDecibels = 20;
    static constexpr float kMusicDecibels = 15;

    Ref<AudioMixerGroup> musicMixer;
    Ref<AudioMixerGroup> soundMixer;

    static inline Ref<AudioMrg> instance;  ///< The manager created last.
    static inline PerRun<bool> isSoundActive{true};
    static inline PerRun<bool> isMusicActive{true};
    static inline PerRun<bool> isVibrateActive{true};

    /// Each call makes a further source.
    void PlayMusic(const std::string& path, bool loop);
    /// An unknown name plays nothing.
    void PlaySound(const std::string& path, bool loop);
    void PlayButtonClick();
    void OnPlayMoneyFX() { PlayButtonClick(); }
    void PhoneShock() const;

    bool IsPlaying(const std::string& path) const;
    bool IsMute(const std::string& path) const;
    void StopSound(const std::string& path);

    void UpdateSoundState();
    void UpdateMusicState();

    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleVibrate(bool vibrateOn);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static constexpr const char* isSoundActive_ = "isSoundActive";
    static constexpr const char* isMusicActive_ = "isMusicActive";
    static constexpr const char* isVibrateActive_ = "isVibrateActive";

    AudioSourcePool audioSourcePool;
    Ref<AudioSource> music;
};
