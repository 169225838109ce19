#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/race_runner.h"
#include "content/game_assets.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

/// Plays the shipped game through the screen. Races are decided by carrying the vehicles about, so that no
/// test depends on the layout of a track.
class GameTest : public EngineTest {
protected:
    static constexpr const char* kWinPanel = "Win panel";
    static constexpr const char* kGameOverPanel = "Game-over panel";
    static constexpr const char* kVideo = "激励视频 Rewarded video";

    std::filesystem::path SaveFile() { return TempFolder() / "vortano/preferences.json"; }
    /// Quits, and leaves `text` as the only save.
    void WriteSave(const std::string& text);
    /// The text of the channel's file, from the next launch on.
    void SetChannel(const std::string& text);

    /// Quits if the game is running, and starts it on the save. No frame has run yet.
    void Start(EngineSettings settings = {});
    /// The same, and waits until the level is in plain view.
    void Launch(const EngineSettings& settings = {});
    void WaitForLevel();

    /// The active object of that name. Throws if there is none.
    static SceneObject& Named(const std::string& name);
    static bool IsShown(const std::string& name) { return static_cast<bool>(Scenes::FindNamed(name)); }
    static Rect PlaceOf(const std::string& name) { return Named(name).Get<UiRect>().ScreenRect(); }
    /// The texts on the named object and below it.
    static std::vector<std::string> TextsOf(const std::string& name);
    /// The first of those texts that is a number.
    static int NumberOn(const std::string& name);
    /// Whether any active label reads just so.
    static bool Says(const std::string& text);

    void Tap(const SceneObject& object);
    void Tap(const std::string& name) { Tap(Named(name)); }
    void PressBack();
    /// Draws a wheel on the pad, which starts the race. Returns whether the pad took it.
    bool Draw();
    /// Picks up coins, and waits until they have flown to the wallet.
    void Collect(int coins);

    static SceneObject& PlayerBody();
    static SceneObject& RivalBody();
    /// Puts a vehicle down in its lane, that far beyond the finish line.
    void CarryBeyondFinish(SceneObject& vehicle, float distance = 0.1f);
    /// These end the race that is running, and wait for the panel.
    void Win();
    void Lose();
    /// Waits until the panel is open and still.
    void WaitForPanel(const std::string& name);

    static int Level() { return Assets().levelSystem.CurrentLevelNumber(); }
    static std::vector<std::string> PlatformNames();

    std::optional<RaceRunner> runner;

private:
    std::filesystem::path ChannelFile() { return TempFolder() / "channel.json"; }
};
