#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

/// The size of the picture in pixels, with or without a window. Screen points start at the lower left.
class Screen {
public:
    static Vec2 Size() { return pixels.Value(); }
    static IVec2 Pixels() { return pixels; }
    static float Aspect() { return Size().x / Size().y; }
    static void Resize(IVec2 size) { pixels = glm::max(size, IVec2(1)); }

private:
    static inline PerRun<IVec2> pixels{IVec2(540, 960)};
};
