#pragma once

#include "content/sounds/synth.h"

/// The sound effects. Those with a tune are in the music's key, so that they never clash with it.
namespace Effects {

Synth::Score Click();
Synth::Score Pop();
Synth::Score Coin();
Synth::Score Gain();
Synth::Score Boost();
Synth::Score Bounce();
Synth::Score Burn();
Synth::Score Freeze();
Synth::Score Crash();
Synth::Score Win();
Synth::Score Lose();
/// A short scribble; every `variant` is another.
Synth::Score Pencil(int variant);

}  // namespace Effects
