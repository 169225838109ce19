#pragma once

#include <vector>

#include "engine/scene/asset_catalog.h"

// A rail grips the better, the more it resembles one of these templates. They are one figure at four angles:
// two prongs that point away from an empty middle. Whatever reaches far out in a few directions (a stick, an
// arch, a zigzag, a cross) comes close to one of them; rings and scribbles, however turned, come close to
// none. Whole sticks would not do, because a scribble lies too near the middle of any stick.

/// Puts the files of `assets/gestures` in the catalog.
void RegisterGestureTemplates();

/// For `FrictionPointRecognizer::slipperyTextAssets`.
std::vector<AssetReference> GestureTemplates();
