/*
 * `sounding` is tested and changed in one step, so a repeated begin or end does nothing.
 */
#include "audio/draw_sfx_gate.h"

#include "engine/input/input.h"

void DrawSfxGate::Begin() {
    // `IsRunning` comes first, so a refused begin leaves the flag unset.
    if (IsRunning() && !std::exchange(sounding, true)) sfx->StartPlaying();
}

void DrawSfxGate::End() {
    if (std::exchange(sounding, false) && sfx && sfx->audioSource) sfx->StopPlaying();
}

void DrawSfxGate::OnFrame() {
    if (!Input::PrimaryHeld()) End();
}
