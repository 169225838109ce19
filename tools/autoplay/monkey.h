#pragma once

#include <optional>

#include "autoplay/player.h"
#include "engine/core/random.h"

/// Does whatever a player's fingers could, at any moment. Now and then it races in earnest for a while, so
/// that it gets to the finish and the panels too.
class Monkey final : public Player {
public:
    explicit Monkey(int seed) : random(seed) {}

    void Play() override;

private:
    Vec2 AnyPoint();
    void Misbehave();
    void Scrawl();
    void PressAnyButton();

    Random random;
    Finger finger;
    std::optional<ScriptedPlayer> earnest;
    int framesInThisMood = 0;
};
