/*
 * Turns a chain of calls into the ground, obstacles and visuals of one platform. The cursor is
 * where the next piece starts, `last` is the stretch that coins and coverings refer to, and `road`
 * gathers the stretches that Finish draws together. Advance moves the cursor and `last` in one go;
 * walls and pools then replace `last` with their upper surface. Ropes, spinners and the like read
 * the cursor and leave it where it is.
 */
#include "content/platforms/platform_builder.h"

#include "content/art/track_model.h"
#include "content/platforms/ball_trap.h"
#include "content/platforms/ground.h"
#include "content/platforms/pickups.h"
#include "content/platforms/surfaces.h"
#include "content/platforms/toys.h"
#include "track/platform_culling.h"

namespace {

/// So far along the track, even a wide window shows nothing but fog.
constexpr float kCullingDistance = 150;

// The group stays inactive until `event` fires, so a platform shows neither lane's extras before
// it learns which lane it is in.
SceneObject& AddShownOn(Event<>& event, SceneObject& root, const char* name) {
    SceneObject& group = root.AddChild(name);
    group.SetActive(false);
    event.Add(group, &SceneObject::SetActive, true);
    return group;
}

}  // namespace

// The lane groups subscribe to events of `platform`, so that member has to be declared, and
// thereby initialised, before them.
PlatformBuilder::PlatformBuilder(SceneObject& root)
    : root(root),
      platform(root.Add<Brendix::ParkourGeneration::Platform>()),
      looks(root.AddChild("Looks")),
      playerLaneOnly(AddShownOn(platform.OnInitAsCenter, root, "Player's lane")),
      rivalLaneOnly(AddShownOn(platform.OnInitAsOther, root, "Rival's lane")) {}

PlatformBuilder& PlatformBuilder::Flat(float length) {
    LayRoad(length);
    return *this;
}

// A step has no length: it leaves `last` and `road` alone, so coins added right after it still go
// over the piece before. Only a rise needs the slippery face.
PlatformBuilder& PlatformBuilder::Step(float rise) {
    if (rise > 0) AddSheerFace(root, cursor, rise);
    cursor.y += rise;
    return *this;
}

PlatformBuilder& PlatformBuilder::Stairs(const StairsSize& size) {
    for (int step = 0; step < size.steps; ++step) Step(size.rise).Flat(size.run);
    return *this;
}

PlatformBuilder& PlatformBuilder::Slope(const SlopeSize& size) {
    LayRoad(size.length, size.rise);
    return *this;
}

// The cursor stays at the level of the foot, so the next piece is back at the old height, unlike
// after Step. `last` becomes the top, which puts coins up there.
PlatformBuilder& PlatformBuilder::Wall(const WallSize& size) {
    const Stretch base = Advance(size.length);
    road.push_back(base);
    AddSheerFace(root, base.from, size.height);
    AddWallModel(looks, base, size.height);

    last = {base.from + kUp * size.height, base.to + kUp * size.height};
    AddGround(root, last);
    return *this;
}

// The closing step brings the cursor back to the old height, but `last` remains the floor of the
// pit, where coins then go.
PlatformBuilder& PlatformBuilder::Pit(const HollowSize& size) {
    return Step(-size.depth).Flat(size.length).Step(size.depth);
}

PlatformBuilder& PlatformBuilder::Bumps(const BumpsSize& size) {
    Flat(size.count * size.spacing);
    for (int i = 0; i < size.count; ++i) {
        // Ridges stand in the middle of their spacing: four at 2.5 apart lie 1.25, 3.75, 6.25 and
        // 8.75 along the flat.
        const Vec3 base = last.At((i + 0.5f) / size.count);
        AddRidge(root, base, size.height);
        AddRidgeModel(looks, base, size.height);
    }
    return *this;
}

PlatformBuilder& PlatformBuilder::Tunnel(const TunnelSize& size) {
    constexpr float kSolidTop = 12;  // No stroke and no bounce gets a vehicle onto the roof.
    Flat(size.length);
    AddRoof(root, last, size.height, kSolidTop);
    AddTunnelModel(looks, last, size.height);
    return *this;
}

// The stretch is left out of `road`, so no road is drawn across it. Coins added next hang over the
// gap.
PlatformBuilder& PlatformBuilder::Gap(float length) {
    const Stretch gap = Advance(length);
    AddWarningModel(playerLaneOnly, gap.from);
    AddGround(rivalLaneOnly, gap);
    AddBridgeModel(rivalLaneOnly, gap);
    return *this;
}

PlatformBuilder& PlatformBuilder::Lava(float length) {
    Flat(length);
    AddLava(root, last);
    AddLavaModel(looks, last);
    return *this;
}

PlatformBuilder& PlatformBuilder::Ice(const SlopeSize& size) {
    constexpr float kIceFriction = 0.15f;
    MakeIcy(LayRoad(size.length, size.rise, kIceFriction));
    AddIceModel(looks, last);
    return *this;
}

// The ramp is twice as long as the floor is deep, and `length` has to exceed it to leave a flat
// bottom. A pool of length 11 and depth 1.6 has its floor 1.85 down, 7.3 of flat and 3.7 of ramp.
PlatformBuilder& PlatformBuilder::Water(const HollowSize& size) {
    constexpr float kFreeboard = 0.25f;
    constexpr float kRampLengthPerDepth = 2;
    const Vec3 shore = cursor;
    const float floorDepth = size.depth + kFreeboard;
    const float rampLength = floorDepth * kRampLengthPerDepth;
    Step(-floorDepth).Flat(size.length - rampLength).Slope({.length = rampLength, .rise = floorDepth});

    // The surface lies 0.25 below the shore, so it meets the ramp 0.5 before the ramp's end. As
    // `last`, it also carries the coins, which would otherwise follow the ramp.
    last = {shore + kDown * kFreeboard,
            cursor + kDown * kFreeboard - kForward * (kFreeboard * kRampLengthPerDepth)};
    AddWater(root, last, size.depth);
    AddWaterModel(looks, last, size.depth, size.depth * kRampLengthPerDepth);
    return *this;
}

PlatformBuilder& PlatformBuilder::Skip(float length) {
    Advance(length);
    return *this;
}

PlatformBuilder& PlatformBuilder::Bouncer(Vec3 velocity) {
    AddBouncer(root, cursor, velocity);
    return *this;
}

PlatformBuilder& PlatformBuilder::BallTrap(int ballCount) {
    AddBallTrap(root, cursor, ballCount);
    return *this;
}

PlatformBuilder& PlatformBuilder::SoftWall() {
    AddSoftWall(root, cursor);
    return *this;
}

PlatformBuilder& PlatformBuilder::Rope() {
    AddHangingRope(root, cursor);
    return *this;
}

PlatformBuilder& PlatformBuilder::Spinner() {
    AddSpinner(root, cursor);
    return *this;
}

PlatformBuilder& PlatformBuilder::CoinRow(int count) {
    for (int i = 0; i < count; ++i) AddCoin(playerLaneOnly, last.At((i + 0.5f) / count));
    return *this;
}

PlatformBuilder& PlatformBuilder::ScatteredCoins(int count) {
    AddScatteredCoins(playerLaneOnly, last, count);
    return *this;
}

// Has to come after the last piece, because it takes the gathered road and the cursor as they are.
// Culling toggles only the visuals, so the colliders stay.
void PlatformBuilder::Finish() {
    AddRoadModel(looks, road);
    platform.endPoint = root.AddChild("End", cursor);

    auto& culling = root.Add<PlatformCulling>();
    culling.objectsToToggle = {looks};
    culling.distanceToActivate = kCullingDistance;
}

Stretch PlatformBuilder::Advance(float length, float rise) {
    last = {cursor, cursor + Vec3(0, rise, length)};
    cursor = last.to;
    return last;
}

Collider& PlatformBuilder::LayRoad(float length, float rise, float friction) {
    road.push_back(Advance(length, rise));
    return AddGround(root, last, friction);
}
