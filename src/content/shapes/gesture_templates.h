#pragma once

#include <vector>

#include "engine/scene/asset_catalog.h"

// A rail grips the better, the closer it comes to one of the spiky templates: zigzags, stars, combs and
// spokes from the hub, each drawn the way up and turned the ways that a hand turns them. Smooth shapes would
// still come close to some of them, because a flat zigzag is nearly a line and a round star nearly a ring, so
// lines, arcs, circles, waves, spirals and loops are templates too, without a name: a rail that comes closest
// to one of them does not grip at all, and ice and water treat it by its size alone.

/// Puts the files of `assets/gestures` in the catalog.
void RegisterGestureTemplates();

/// For `FrictionPointRecognizer::slipperyTextAssets`.
std::vector<AssetReference> GestureTemplates();
