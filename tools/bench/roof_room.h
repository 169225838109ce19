#pragma once

#include <vector>

#include "autoplay/finger.h"
#include "autoplay/race_runner.h"
#include "engine/app/engine.h"

// Measures, on the real game, how much room the templates leave under their roofs and how much room a
// stroke's rails take as they roll.

/// A test track that lays a roof, with the least room under it, in world units.
struct RoofedTrack {
    int track = 0;  ///< From 1.
    float room = 0;
};

/// The templates that ask for a small shape and lay a roof.
std::vector<RoofedTrack> RoofedTracks();

/// The shipped game, headless, with a test track laid.
struct HeadlessTrack {
    explicit HeadlessTrack(int track);

    Engine engine;
    RaceRunner runner;
};

/// Rolls strokes on the player's vehicle, headless, on the first test track.
class RailGauge {
public:
    /// The most height that the rails and the hull take over a full turn of the wheel, in world units: the
    /// room under a roof that the stroke needs to roll through.
    float RollingHeight(const Stroke& stroke);

private:
    HeadlessTrack game{1};
};
