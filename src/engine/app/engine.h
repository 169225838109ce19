#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "engine/system/https.h"

/// How the engine meets the machine. The defaults touch nothing: no window, sound device or file.
struct EngineSettings {
    IVec2 screenSize{540, 960};             ///< In pixels.
    std::filesystem::path preferencesFile;  ///< Without one the preferences live in memory.
    NetworkSettings network;
    bool vibration = false;
    bool development = false;

    /// The settings of a player's own game, which uses all that the machine has.
    static EngineSettings ForPlayer();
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
    /// The player has turned away, and the system may end the game without warning.
    void LoseFocus();
};
