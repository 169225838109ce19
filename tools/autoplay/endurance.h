#pragma once

#include <cstddef>

#include "engine/app/engine.h"

// Long trials of the shipped game. Each starts the game on the engine that it is given.

/// What a monkey got to see.
struct MonkeyTally {
    int levelsLoaded = 0;
    int drawings = 0;
    int wins = 0;
    int losses = 0;
};

/// Lets a seeded monkey play on the example channel, with all its ads and the debug panel. Throws if a
/// number stops being finite, a vehicle leaves the world, or the game gets into a state that it never leaves.
MonkeyTally LetMonkeyPlay(Engine& engine, int seed, int frames);

/// What is alive at a quiet moment.
struct Census {
    std::size_t objects = 0;  ///< Scene objects, components and assets.
    std::size_t bodies = 0;
    int tweens = 0;
    int loadHandles = 0;
    int glObjects = 0;
};

struct Wear {
    Census before;
    Census after;
    double heapMegabytesBefore = 0;
    double heapMegabytesAfter = 0;
};

/// Loads level after level and draws on each, between two visits to the first level.
Wear LoadAndDraw(Engine& engine, int levels, int drawingsPerLevel);
