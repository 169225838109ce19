#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/sound/sound_output.h"
#include "engine/system/https.h"

class FrameClock;
class QuitSignals;
class Window;

enum class DisplayMode {
    Headless,   ///< Draws nothing, and needs no graphics driver.
    Offscreen,  ///< Needs no display, and draws only when the screen is captured.
    Window
};

/// How the engine meets the machine. The defaults touch nothing: no window, sound device or file.
struct EngineSettings {
    DisplayMode display = DisplayMode::Headless;
    std::string title;                      ///< Of the window.
    IVec2 screenSize{540, 960};             ///< In pixels.
    std::filesystem::path preferencesFile;  ///< Without one the preferences live in memory.
    NetworkSettings network;
    SoundMode sound = SoundMode::Silent;
    bool vibration = false;
    bool development = false;

    /// The settings of a player's own game, which uses all that the machine has.
    static EngineSettings ForPlayer();
};

/// Owns one run of the game and turns its frames. Only one exists at a time.
class Engine {
public:
    /// Throws if the display that is asked for cannot be had.
    explicit Engine(const EngineSettings& settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits: the components hear of it, then every object is destroyed.
    ~Engine();

    /// Turns frames in real time until the game quits, or its window is closed, or SIGTERM or SIGINT comes.
    void Run();
    /// Runs one frame of the real-time loop: its work at once, and its picture shown when `clock` says.
    void StepInRealTime(FrameClock& clock);
    /// Runs one frame that lasts `realSeconds`, and shows it at once. Throws if a shader that it needs is
    /// missing or broken.
    void Step(float realSeconds);
    /// The player has turned away, and the system may end the game without warning.
    void LoseFocus();

private:
    void RunFrame(float realSeconds, const std::function<void()>& waitUntilDue);
    int FrameRate() const;

    std::unique_ptr<QuitSignals> quitSignals;
    std::unique_ptr<Window> window;  ///< None when headless.
};
