#pragma once

#include <vector>

#include "engine/sound/audio_clip.h"

enum class SoundMode {
    Silent,   ///< Sources start and end on the engine's clock, unheard.
    Device,   ///< The machine's speakers; silent if it has none.
    Loopback  ///< The real mix, made frame by frame and kept for `SoundOutput::TakeMix`.
};

/// Where the sound of all sources goes.
namespace SoundOutput {

/// -1.5 dBFS: the output's limiter keeps the mix under this swing, between its samples too, so that a meter
/// of true peaks reads at most -1 dBTP.
inline constexpr float kCeiling = 0.8414f;

/// What the loopback device has mixed since the last call.
std::vector<Sample> TakeMix();
/// The limiter's gain on each sample that the next `TakeMix` returns.
std::vector<float> LimiterGains();

/// Lifts or lowers the whole mix, ahead of the limiter that keeps it under full scale. Set it before anything
/// sounds, for it takes effect at once.
void SetMasterDecibels(float decibels);
/// The greatest swing of any sample that a sound has handed to the output so far, before its gains; from 1
/// on, samples were cut to full scale.
float LoudestQueued();

// For the engine's loop.

void Open(SoundMode mode);
void Update();

}  // namespace SoundOutput
