#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/player.h"
#include "engine/core/ref.h"

enum class RaceResult { None, Win, Lose, Fall };

/// How one race went. Times are game seconds from the first drawing.
struct RaceReport {
    int level = 0;
    RaceResult result = RaceResult::None;
    double seconds = 0;
    std::optional<double> playerFinishedAt;
    std::vector<std::string> platforms;
    int coins = 0;
};

/// Makes the game that has just been started open at `level`, on a test track if one is given.
void StartAtLevel(int level, std::optional<int> testTrack = {});

/// Takes the shipped scenes through their races. Make it before the level loads.
class RaceRunner : public Tracked {
public:
    /// `stepFrame` runs one frame of the engine.
    explicit RaceRunner(std::function<void()> stepFrame);

    /// Steps until the level that is loading, or about to, takes strokes. Throws if that never comes.
    void WaitForTrack();
    /// Lets `player` race until there is a result, until it is done, or until `giveUpSeconds` have passed.
    RaceReport Race(Player& player, double giveUpSeconds = 180);
    /// Steps through that much real time.
    void Wait(float seconds);

private:
    std::function<void()> stepFrame;
    bool trackLaid = false;
};
