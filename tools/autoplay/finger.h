#pragma once

#include <vector>

#include "engine/core/math.h"

/// Points in canvas units from the centre of the pad.
using Stroke = std::vector<Vec2>;

/// How long the players without hands take over a stroke, in real seconds.
inline constexpr float kDrawingSeconds = 0.3f;

/// Draws on the game's pad through the same pointer input as a player.
class Finger {
public:
    /// Starts a stroke that takes `seconds`; with 0 the next frame gets all of it.
    void Draw(const Stroke& stroke, float seconds = 0);
    /// Moves on along the stroke. Call it before each frame.
    void Update();

private:
    std::vector<Vec2> path;  ///< In screen pixels.
    std::size_t next = 0;
    double startTime = 0;
    float duration = 0;
};
