#pragma once

#include "content/sounds/synth.h"

/// The timbres that the music and the effects share. An overtone is {ratio, level, decay, noise}.
namespace Synth {

inline const Instrument kMarimba{.overtones = {{1, 1, 5}, {2, 0.12f, 9}, {4, 0.22f, 22}, {10, 0.04f, 60}},
                                 .release = 0.25f};
inline const Instrument kBell{
    .overtones = {{1, 1, 3.5f}, {2, 0.3f, 6}, {3.01f, 0.12f, 10}, {5.4f, 0.05f, 24}}, .release = 0.4f};
inline const Instrument kFlute{
    .overtones = {{1, 1, 0.4f}, {2, 0.22f, 0.8f}, {3, 0.08f, 1.5f}, {4, 0.04f, 14, 0.6f}},
    .attack = 0.045f,
    .release = 0.1f,
    .vibrato = 0.004f};
inline const Instrument kPluck{.overtones = {{1, 1, 8}, {2, 0.5f, 12}, {3, 0.25f, 18}, {5, 0.1f, 30}}};
/// The two lowest overtones beat slowly against each other, like two players.
inline const Instrument kPad{
    .overtones = {{1, 0.7f}, {1.004f, 0.3f}, {2, 0.15f}}, .attack = 0.4f, .release = 0.45f};
/// Rich enough in overtones to be heard on a phone.
inline const Instrument kBass{.overtones = {{1, 1, 2.5f}, {2, 0.55f, 4.5f}, {3, 0.25f, 8}, {4, 0.1f, 12}},
                              .attack = 0.008f,
                              .release = 0.07f};
inline const Instrument kDrop{.overtones = {{1, 1, 22}, {2, 0.15f, 40}}, .attack = 0.002f, .release = 0.03f};
inline const Instrument kTap{.overtones = {{1, 1, 45, 1.1f}, {0.3f, 0.5f, 55}}, .attack = 0.001f};
inline const Instrument kShaker{.overtones = {{1, 1, 38, 0.8f}}, .attack = 0.01f};

}  // namespace Synth
