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

/// What the loopback device has mixed since the last call.
std::vector<Sample> TakeMix();

// For the engine's loop.

void Open(SoundMode mode);
void Update();

}  // namespace SoundOutput
