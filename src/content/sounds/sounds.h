#pragma once

#include "audio/audio_clip_path.h"
#include "audio/audio_mrg.h"
#include "audio/draw_sfx_gate.h"
#include "engine/scene/scene_object.h"

/// The game's sounds, as its scenes use them.
namespace Sounds {

inline constexpr const char* kClick = AudioClipPath::click_btn;
inline constexpr const char* kPanelPop = AudioClipPath::pop_show;
inline constexpr const char* kCoin = AudioClipPath::get_coin;
inline constexpr const char* kGain = AudioClipPath::game_gain;  ///< A multiplier gate or a reward.
inline constexpr const char* kBoost = AudioClipPath::game_boost;
inline constexpr const char* kBounce = "game_bounce";
inline constexpr const char* kBurn = "game_burn";
inline constexpr const char* kFreeze = AudioClipPath::game_freeze;
inline constexpr const char* kCrash = "game_crash";
inline constexpr const char* kWin = AudioClipPath::level_win;
inline constexpr const char* kLose = AudioClipPath::level_lose;

/// Once for a run, before the first scene: it also sets the level of the whole mix. It computes nothing yet.
void RegisterClips();

/// The music starts at the manager's first frame and ends with its object.
AudioMrg& AddManager(SceneObject& object);

/// A `DrawSfx` with its source and pencil clips. Bind a pad to the `Begin` and `End` of the gate.
DrawSfxGate& AddDrawSfx(SceneObject& object);

/// Plays `clip` on the manager of the moment, if there is one.
void Play(const char* clip);
/// The same, unless `source` is in the other lane or too far from the player to be seen.
void PlayNearPlayer(const char* clip, const SceneObject& source);

/// Plays `clip` whenever `event` is raised.
template <class... Args>
void PlayOn(Event<Args...>& event, const Tracked& owner, const char* clip) {
    event.Add(owner, [clip] { Play(clip); });
}

}  // namespace Sounds
