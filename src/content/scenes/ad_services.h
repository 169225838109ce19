#pragma once

#include "engine/scene/scene.h"

/// The kept objects that deal with the channel and the publisher: ads, statistics and the back key.
void AddAdServices(Scene& scene);
