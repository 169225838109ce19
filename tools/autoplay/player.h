#pragma once

#include <optional>
#include <vector>

#include "autoplay/finger.h"
#include "autoplay/stuck_watch.h"
#include "content/shapes/stock_shapes.h"
#include "engine/core/ref.h"

namespace Brendix::ParkourGeneration {
class LevelParkourGenerator;
}

/// Plays one race in a person's place.
class Player {
public:
    virtual ~Player() = default;

    /// Called before each frame, from the moment that the level is ready until the result.
    virtual void Play() = 0;
    /// Whether the player has seen what it came for, so that the race may stop before its result.
    virtual bool IsDone() const { return false; }
};

/// Draws given strokes in turn, round and round, whatever the track.
class StrokePlayer final : public Player {
public:
    /// Without a period only the first stroke is drawn.
    explicit StrokePlayer(std::vector<Stroke> strokes, std::optional<float> period = {})
        : strokes(std::move(strokes)), period(period) {}

    void Play() override;

private:
    std::vector<Stroke> strokes;
    std::optional<float> period;
    Finger finger;
    std::size_t drawn = 0;
    double startTime = 0;
};

/// Draws the shape that each platform calls for, and draws it again when it gets nowhere.
class ScriptedPlayer final : public Player {
public:
    void Play() override;

private:
    Finger finger;
    Ref<Brendix::ParkourGeneration::LevelParkourGenerator> generator;
    std::optional<Shape> current;
    double drawTime = 0;
    StuckWatch stuckWatch;
};

/// Starts with one stroke and looks at the track only once it is stuck: then it draws the shape that the
/// obstacle in front of it calls for. It stands for a player without foresight.
class ReactivePlayer final : public Player {
public:
    explicit ReactivePlayer(Stroke first) : first(std::move(first)) {}

    void Play() override;

private:
    Stroke first;
    Finger finger;
    Ref<Brendix::ParkourGeneration::LevelParkourGenerator> generator;
    bool started = false;
    StuckWatch stuckWatch;
};
