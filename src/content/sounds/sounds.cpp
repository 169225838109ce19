#include "content/sounds/sounds.h"

#include "content/game_assets.h"
#include "content/lanes.h"
#include "content/sounds/effects.h"
#include "content/sounds/music.h"
#include "engine/sound/sound_output.h"

namespace Sounds {
namespace {

constexpr int kPencilVariants = 6;
/// The effects and the music are written at the levels at which they are heard together, and the whole mix
/// lifted by this much sits at the -18 LUFS that other games on a phone or a laptop keep, so that a player
/// who comes from them need not turn the volume up. The output's limiter catches the few peaks it lifts too
/// far.
constexpr float kMasterDecibels = 5;

/// The run's one mixer, which the sources of all scenes share.
struct Groups {
    AudioMixer& mixer = CreateAsset<AudioMixer>();
    AudioMixerGroup& music = mixer.AddGroup(AudioMrg::kMusicParameter);
    AudioMixerGroup& effects = mixer.AddGroup(AudioMrg::kSoundParameter);
};

void AddEffect(const std::string& name, std::function<Synth::Score()> compose) {
    AudioClips::Add(name,
                    [compose = std::move(compose)] { return compose().Once(AudioMrg::kSoundDecibels); });
}

std::string PencilName(int variant) {
    return fmt::format("pencil_{}", variant);
}

}  // namespace

void RegisterClips() {
    SoundOutput::SetMasterDecibels(kMasterDecibels);
    AudioClips::Add(AudioClipPath::bgm, MakeMusic);
    AddEffect(kClick, Effects::Click);
    AddEffect(kPanelPop, Effects::Pop);
    AddEffect(kCoin, Effects::Coin);
    AddEffect(kGain, Effects::Gain);
    AddEffect(kBoost, Effects::Boost);
    AddEffect(kBounce, Effects::Bounce);
    AddEffect(kBurn, Effects::Burn);
    AddEffect(kFreeze, Effects::Freeze);
    AddEffect(kCrash, Effects::Crash);
    AddEffect(kWin, Effects::Win);
    AddEffect(kLose, Effects::Lose);
    for (int variant = 0; variant < kPencilVariants; ++variant) {
        AddEffect(PencilName(variant), [variant] { return Effects::Pencil(variant); });
    }
}

AudioMrg& AddManager(SceneObject& object) {
    auto& manager = object.Add<AudioMrg>();
    manager.musicMixer = Service<Groups>().music;
    manager.soundMixer = Service<Groups>().effects;
    return manager;
}

DrawSfxGate& AddDrawSfx(SceneObject& object) {
    auto& sfx = object.Add<DrawSfx>();
    sfx.audioSource = object.Add<AudioSource>();
    sfx.audioSource->output = Service<Groups>().effects;
    sfx.volumeFadeDuration = 0.1f;
    for (int variant = 0; variant < kPencilVariants; ++variant) {
        sfx.clips.push_back(AudioClips::Find(PencilName(variant)));
    }

    auto& gate = object.Add<DrawSfxGate>();
    gate.sfx = sfx;
    return gate;
}

void Play(const char* clip) {
    if (AudioMrg::instance) AudioMrg::instance->PlaySound(clip, false);
}

void PlayNearPlayer(const char* clip, const SceneObject& source) {
    constexpr float kEarshot = 12;
    const Vec3 offset = glm::abs(source.Position() - Assets().playerPosition.Value());
    if (offset.x < kLaneWidth / 2 && offset.z < kEarshot) Play(clip);
}

}  // namespace Sounds
