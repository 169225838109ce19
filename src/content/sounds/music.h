#pragma once

#include "engine/sound/audio_clip.h"

/// The game's tune: forty bars in C major that loop.
AudioClip MakeMusic();
