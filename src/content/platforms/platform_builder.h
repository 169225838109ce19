#pragma once

#include <vector>

#include "content/lanes.h"
#include "engine/physics/collider.h"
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
        float rise = 0;
    };
    struct WallSize {
        float height = 1.3f;
        float length = 0.8f;
    };
    struct HollowSize {
        float length = 2.5f;
        float depth = 1.2f;
    };
    struct TunnelSize {
        float length = 6;
        float height = 1.3f;
    };
    struct BumpsSize {
        int count = 4;
        float height = 0.35f;
        float spacing = 2;
    };

    explicit PlatformBuilder(SceneObject& root);

    // Pieces of ground.

    PlatformBuilder& Flat(float length);
    /// A sheer step up, or down.
    PlatformBuilder& Step(float rise);
    PlatformBuilder& Stairs(const StairsSize& size);
    PlatformBuilder& Slope(const SlopeSize& size);
    PlatformBuilder& Wall(const WallSize& size);
    PlatformBuilder& Pit(const HollowSize& size);
    PlatformBuilder& Bumps(const BumpsSize& size);
    PlatformBuilder& Tunnel(const TunnelSize& size);
    /// Nothing but air for the player. The rival, who could never be fetched back, gets a bridge.
    PlatformBuilder& Gap(float length);
    PlatformBuilder& Lava(float length);
    PlatformBuilder& Ice(const SlopeSize& size);
    /// A pool, the last stretch of which is the ramp out of it.
    PlatformBuilder& Water(const HollowSize& size);
    /// Moves on without laying anything.
    PlatformBuilder& Skip(float length);

    // Things that stand where the last piece ended.

    PlatformBuilder& Bouncer(Vec3 velocity);
    PlatformBuilder& BallTrap(int ballCount);
    PlatformBuilder& SoftWall();
    PlatformBuilder& Rope();
    PlatformBuilder& Spinner();

    // Coins over the last piece, in the player's lane only.

    PlatformBuilder& CoinRow(int count);
    PlatformBuilder& ScatteredCoins(int count);

    /// Shows the road and marks the platform's end.
    void Finish();

private:
    /// Moves the cursor over the next stretch.
    Stretch Advance(float length, float rise = 0);
    Collider& LayRoad(float length, float rise = 0, float friction = 1);

    SceneObject& root;
    Brendix::ParkourGeneration::Platform& platform;
    SceneObject& looks;  ///< All that is only seen, and may be culled.
    SceneObject& playerLaneOnly;
    SceneObject& rivalLaneOnly;
    std::vector<Stretch> road;
    Stretch last;
    Vec3 cursor;
};
