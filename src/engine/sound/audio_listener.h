#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

/// The player's ears: one volume and one pause for everything that sounds, across scene loads.
class AudioListener {
public:
    static float Volume() { return volume; }
    static void SetVolume(float value) { volume = Clamp01(value); }

    /// Sources keep their place, and still count as playing.
    static bool IsPaused() { return paused; }
    static void SetPaused(bool value) { paused = value; }

private:
    static inline PerRun<float> volume{1};
    static inline PerRun<bool> paused{false};
};
