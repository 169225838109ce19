#pragma once

#include <vector>

#include "content/platforms/ground.h"
#include "track/platform.h"

/// Lays a platform piece by piece along +z, each starting where the last one ended. Sizes are world units.
class PlatformBuilder {
public:
    struct StairsSize {
        int steps = 4;
        float rise = 0.5f;  ///< Negative for stairs that lead down.
        float run = 2.5f;
    };
    struct SlopeSize {
        float length = 6;
        float rise = 2;
    };
    struct WallSize {
        float height = 1.3f;
        float thickness = 0.8f;
    };
    struct PitSize {
        float length = 2.5f;
        float depth = 1.2f;
    };
    struct TunnelSize {
        float length = 6;
        float height = 1.7f;
    };

    explicit PlatformBuilder(SceneObject& root);

    PlatformBuilder& Flat(float length);
    PlatformBuilder& Stairs(const StairsSize& size);
    PlatformBuilder& Slope(const SlopeSize& size);
    PlatformBuilder& Wall(const WallSize& size);
    PlatformBuilder& Pit(const PitSize& size);
    PlatformBuilder& Tunnel(const TunnelSize& size);
    /// Moves on without laying anything.
    PlatformBuilder& Skip(float length);

    /// Spreads coins over the last piece, in the player's lane only.
    PlatformBuilder& CoinRow(int count);

    /// Turns the pieces into colliders and models, and marks the platform's end.
    void Finish();

private:
    void Lay(float length, float rise = 0, Stretch::Look look = Stretch::Look::Road);

    Brendix::ParkourGeneration::Platform& platform;
    SceneObject& playerLaneOnly;
    std::vector<Stretch> ground;
    Vec3 cursor;
};
