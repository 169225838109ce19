#pragma once

#include "engine/core/math.h"

/// How the engine meets the machine. The defaults touch nothing: no window, sound device or file.
struct EngineSettings {
    IVec2 screenSize{540, 960};  ///< In pixels.
};

/// Owns one run of the game and turns its frames. Only one exists at a time.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: the components hear of it, then every object is destroyed.
    ~Engine();

    /// Runs one frame that lasts `realSeconds`.
    void Step(float realSeconds);
};
