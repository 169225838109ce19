/*
 * Describes each platform as a chain of builder calls and lists them all in one table with a
 * solving shape and a range of levels. The order within a chain matters: coins go over the piece
 * laid just before them, while ropes, spinners, soft walls, ball traps and spring pads stand at
 * its end. The rises and drops of a chain have to add up to zero for it to end at its starting
 * height, with walls, pits and pools cancelling out by themselves.
 */
#include "content/platforms/platform_builder.h"
#include "content/platforms/platform_catalog.h"

// Every platform starts with a few units of flat road, on which a new shape can settle, and ends near the
// height at which it began, so that no track wanders far above its scenery.

namespace {

void CoinRun(PlatformBuilder& track) {
    track.Flat(9).CoinRow(4).SoftWall().Flat(6);
}

// The single coin is over the middle of the crest, and the rope hangs where the descent begins.
void GentleHill(PlatformBuilder& track) {
    track.Flat(3).Slope({.length = 6, .rise = 1.2f}).Flat(2).CoinRow(1).Rope();
    track.Slope({.length = 5, .rise = -1.2f}).Flat(2);
}

// Two scattered coins make four spots, one above each of the four ridges.
void LowBumps(PlatformBuilder& track) {
    track.Flat(3).Bumps({.count = 4, .height = 0.25f, .spacing = 2.5f}).ScatteredCoins(2).Flat(3);
}

// Three steps of 0.5 are undone by the slope of -1.5. The coins lie on the landing, not on the
// stairs.
void LowStairs(PlatformBuilder& track) {
    track.Flat(3)
        .Stairs({.steps = 3, .rise = 0.5f})
        .Flat(2)
        .CoinRow(2)
        .Slope({.length = 5, .rise = -1.5f})
        .Flat(2);
}

// Climbs 1.5 first, so that the third step down lands at the starting height; the coin is over
// that lowest tread.
void StairsDown(PlatformBuilder& track) {
    track.Flat(3)
        .Slope({.length = 5, .rise = 1.5f})
        .Flat(2)
        .Stairs({.steps = 3, .rise = -0.5f, .run = 2})
        .CoinRow(1)
        .Flat(2);
}

void OneWall(PlatformBuilder& track) {
    track.Flat(6).Wall({.height = 0.9f}).CoinRow(1).Flat(7);
}

// A wall 5 long serves as the plateau. The road after it is back at the lower level, which makes
// the far side a sheer drop.
void Plateau(PlatformBuilder& track) {
    track.Flat(5).Wall({.height = 0.8f, .length = 5}).CoinRow(3).Flat(5);
}

void ShortTunnel(PlatformBuilder& track) {
    track.Flat(6).Tunnel({.length = 5, .height = 1.7f}).CoinRow(3).Flat(4);
}

void OnePit(PlatformBuilder& track) {
    track.Flat(5).Pit({.length = 4}).CoinRow(2).Flat(6);
}

// The pad is 3.5 before the wall, and its push of 6.5 up and 2 forward has to carry a vehicle over
// that distance and onto a top 1.1 high.
void Spring(PlatformBuilder& track) {
    track.Flat(5).Bouncer({0, 6.5f, 2}).Flat(3.5f).Wall({.height = 1.1f}).CoinRow(1).Flat(8);
}

void Pond(PlatformBuilder& track) {
    track.Flat(4).Water({.length = 11, .depth = 1.6f}).CoinRow(3).Flat(3);
}

void SteepHill(PlatformBuilder& track) {
    track.Flat(4)
        .Slope({.length = 5, .rise = 2.8f})
        .Flat(2)
        .CoinRow(2)
        .Slope({.length = 6, .rise = -2.8f})
        .Flat(3);
}

void IceRink(PlatformBuilder& track) {
    track.Flat(3).Ice({.length = 11}).ScatteredCoins(3).SoftWall().Flat(4);
}

void BallDrop(PlatformBuilder& track) {
    track.Flat(9).BallTrap(3).Flat(6).CoinRow(2).Spinner().Flat(3);
}

void LavaPuddle(PlatformBuilder& track) {
    track.Flat(4).Lava(5).CoinRow(2).Flat(6);
}

void LongTunnel(PlatformBuilder& track) {
    track.Flat(6).Tunnel({.length = 10}).ScatteredCoins(3).Flat(3);
}

// Each wall starts from road level, since a wall does not raise what follows. The heights are thus
// 1.7, 2 and 2.2 above the road, not a staircase.
void Hurdles(PlatformBuilder& track) {
    track.Flat(4)
        .Wall({.height = 1.7f})
        .Flat(3.5f)
        .Wall({.height = 2})
        .Flat(3.5f)
        .Wall({.height = 2.2f})
        .CoinRow(1)
        .Flat(5);
}

// The pad lies at 6 and the gap runs from 7.3 to 9.5, so a jump has to cover 3.5 in all. The coins
// hang over the gap and mark the flight.
void SpringGap(PlatformBuilder& track) {
    track.Flat(6).Bouncer({0, 7.5f, 3.5f}).Flat(1.3f).Gap(2.2f).CoinRow(2).Flat(9);
}

void HighStairs(PlatformBuilder& track) {
    track.Flat(4)
        .Stairs({.steps = 3, .rise = 0.9f, .run = 2.4f})
        .CoinRow(2)
        .Slope({.length = 6, .rise = -2.7f})
        .Flat(2);
}

void Rubble(PlatformBuilder& track) {
    track.Flat(4).Bumps({.count = 6, .height = 0.6f, .spacing = 1.7f}).ScatteredCoins(3).Flat(3);
}

// The coins and the rope belong to the 3 units of road between the pits; the rope hangs at the
// brink of the second.
void TwinPits(PlatformBuilder& track) {
    track.Flat(4).Pit({.length = 3}).Flat(3).CoinRow(2).Rope().Pit({.length = 3}).Flat(5);
}

void Valley(PlatformBuilder& track) {
    track.Flat(3)
        .Slope({.length = 4, .rise = -2})
        .Tunnel({.length = 3})
        .CoinRow(2)
        .Flat(2)
        .Slope({.length = 6, .rise = 2})
        .Flat(3);
}

void IceSlope(PlatformBuilder& track) {
    track.Flat(4)
        .Ice({.length = 7, .rise = 1.1f})
        .Flat(2)
        .CoinRow(2)
        .Ice({.length = 4, .rise = -1.1f})
        .Flat(3);
}

void HighWall(PlatformBuilder& track) {
    track.Flat(6).Wall({.height = 2.6f, .length = 1.5f}).CoinRow(1).Flat(7);
}

// The slope lifts the take-off edge by 0.9, and the step after the gap drops the landing by as
// much. The coin hangs over the gap, level with the edge.
void Leap(PlatformBuilder& track) {
    track.Flat(5)
        .Spinner()
        .Flat(2)
        .Slope({.length = 3, .rise = 0.9f})
        .Gap(1.3f)
        .CoinRow(1)
        .Step(-0.9f)
        .Flat(7);
}

// The wall is a stone 0.5 high and 2 long between two stretches of lava, and the coins sit on top
// of it.
void LavaStones(PlatformBuilder& track) {
    track.Flat(4).Lava(3).Wall({.height = 0.5f, .length = 2}).CoinRow(2).Lava(3).Flat(5);
}

void Avalanche(PlatformBuilder& track) {
    track.Flat(4)
        .Slope({.length = 6, .rise = 1.6f})
        .BallTrap(4)
        .Slope({.length = 3, .rise = 0.8f})
        .Flat(1)
        .CoinRow(1);
    // Undoes both climbs at once: 1.6 + 0.8 = 2.4.
    track.Slope({.length = 4, .rise = -2.4f}).Flat(2);
}

void Lake(PlatformBuilder& track) {
    track.Flat(3)
        .Step(0.6f)
        .Flat(1.5f)
        .Step(-0.6f)
        .Water({.length = 13, .depth = 2.4f})
        .ScatteredCoins(4)
        .Flat(2);
}

void Underpass(PlatformBuilder& track) {
    track.Flat(3).Slope({.length = 4, .rise = -1.2f}).Flat(1).Tunnel({.length = 5}).CoinRow(3).Flat(1);
    track.Slope({.length = 4, .rise = 1.2f}).Flat(2);
}

void DeepPit(PlatformBuilder& track) {
    track.Flat(4).Pit({.length = 6, .depth = 1.9f}).CoinRow(3).Flat(6);
}

void IceTunnel(PlatformBuilder& track) {
    track.Flat(3).Ice({.length = 5}).Flat(1).Tunnel({.length = 6}).CoinRow(3).Flat(3);
}

void Trampolines(PlatformBuilder& track) {
    track.Flat(4)
        .Bouncer({0, 6, 1})
        .Flat(1.5f)
        .Lava(4)
        .CoinRow(2)
        .Flat(2)
        .Bouncer({0, 6, 1})
        .Flat(1.5f)
        .Lava(3)
        .Flat(4);
}

void Moat(PlatformBuilder& track) {
    track.Flat(3).Water({.length = 8, .depth = 1.4f}).Flat(3).Wall({.height = 2.2f}).CoinRow(1).Flat(5);
}

// A single bump with a spacing of 3 puts its ridge in the middle of the open stretch between the
// tunnels.
void BumpyTunnel(PlatformBuilder& track) {
    track.Flat(4)
        .Bumps({.count = 2, .height = 0.22f})
        .Tunnel({.length = 3})
        .CoinRow(2)
        .Bumps({.count = 1, .height = 0.22f, .spacing = 3});
    track.Tunnel({.length = 3}).Flat(3);
}

void LavaMoat(PlatformBuilder& track) {
    track.Flat(4).Lava(4).Flat(4).Wall({.height = 2.2f}).CoinRow(1).Flat(5);
}

// Four steps of 0.7 reach 2.8, and the way down starts with a step, so its fourth tread is at road
// level again. The coin is over the top tread.
void Pyramid(PlatformBuilder& track) {
    track.Flat(4)
        .Stairs({.steps = 4, .rise = 0.7f, .run = 1.6f})
        .CoinRow(1)
        .Stairs({.steps = 4, .rise = -0.7f, .run = 1.4f})
        .Flat(3);
}

// Unlike a wall, the step keeps the road up at 2, so the gap and the rival's bridge are at that
// height and the landing is 2 below.
void Cliff(PlatformBuilder& track) {
    track.Flat(5).Step(2).Flat(5).CoinRow(2).Gap(1.2f).Step(-2).Flat(7);
}

/// The last level of the gentle first wall and tunnel, which a stroke of middling size gets past.
constexpr int kWarmUp = 20;

// Has to stay sorted by first level: the level lists stop at the first design that is too new, and
// the last entry is taken for the newest. Names have to be unique, as each serves as an address.
constexpr PlatformDesign kDesigns[] = {
    {"coin-run", CoinRun, Shape::Ring, 1},
    {"gentle-hill", GentleHill, Shape::Arc, 1},
    {"low-bumps", LowBumps, Shape::Arc, 1},
    {"stairs-down", StairsDown, Shape::Arc, 1},
    {"stairs-low", LowStairs, Shape::Arc, 2},
    {"wall", OneWall, Shape::Stick, 3, kWarmUp},
    {"plateau", Plateau, Shape::Stick, 3, kWarmUp},
    {"tunnel-short", ShortTunnel, Shape::Ring, 4, kWarmUp},
    {"pit", OnePit, Shape::Stick, 5},
    {"spring", Spring, Shape::Arc, 6},
    {"pond", Pond, Shape::Spikes, 7},
    {"steep-hill", SteepHill, Shape::Arc, 8},
    {"ice-rink", IceRink, Shape::Spikes, 9},
    {"ball-drop", BallDrop, Shape::Ring, 10},
    {"lava-puddle", LavaPuddle, Shape::Stick, 11},
    {"tunnel-long", LongTunnel, Shape::Ring, 12},
    {"hurdles", Hurdles, Shape::Stick, 13},
    {"spring-gap", SpringGap, Shape::Ring, 14},
    {"stairs-high", HighStairs, Shape::Stick, 15},
    {"rubble", Rubble, Shape::Arc, 16},
    {"underpass", Underpass, Shape::Ring, 17},
    {"twin-pits", TwinPits, Shape::Stick, 18},
    {"valley", Valley, Shape::Ring, 19},
    {"ice-tunnel", IceTunnel, Shape::Prongs, 20},
    {"ice-slope", IceSlope, Shape::Spikes, 22},
    {"wall-high", HighWall, Shape::Stick, 24},
    {"leap", Leap, Shape::Ring, 26},
    {"bumpy-tunnel", BumpyTunnel, Shape::Ring, 28},
    {"lava-stones", LavaStones, Shape::Stick, 30},
    {"avalanche", Avalanche, Shape::Arc, 32},
    {"lake", Lake, Shape::Spikes, 34},
    {"pit-deep", DeepPit, Shape::Stick, 36},
    {"trampolines", Trampolines, Shape::Arc, 38},
    {"moat", Moat, Shape::Stick, 40},
    {"lava-moat", LavaMoat, Shape::Stick, 43},
    {"pyramid", Pyramid, Shape::Arc, 46},
    {"cliff", Cliff, Shape::Stick, 50},
};

}  // namespace

std::span<const PlatformDesign> PlatformDesigns() {
    return kDesigns;
}
