#pragma once

#include <string>

#include "engine/render/texture.h"
#include "support/engine_test.h"

/// Settings that draw with the real driver and need no display.
EngineSettings WithGraphics(EngineSettings settings = {});

/// Captures the screen and leaves it as `build/pictures/<name>.png`, for people to look at.
TexturePtr SavePicture(const std::string& name);

/// An `EngineTest` that can take pictures. Another fixture gets the same from `Relaunch(WithGraphics())`.
class PictureTest : public EngineTest {
protected:
    PictureTest() : EngineTest(WithGraphics()) {}
};

void PrintTo(const Color& color, std::ostream* out);

MATCHER_P2(IsColorWithin, tolerance, expected, "") {
    return Distance(arg.ToVec4(), expected.ToVec4()) <= tolerance;
}

/// `EXPECT_THAT(picture->Pixel(10, 20), LooksLike(kWhite));`
inline auto LooksLike(Color expected, float tolerance = 0.02f) {
    return IsColorWithin(tolerance, expected);
}
