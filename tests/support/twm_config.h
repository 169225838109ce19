#pragma once

/// twm's settings on a desktop of a test's or a tool's own, so that those of the machine's user do not count.
/// Without a position of its own, twm waits for a click that places each new window; and the fonts that it
/// asks for by default come in packages of their own, while every X server has "fixed".
inline constexpr const char* kTwmConfig = R"(RandomPlacement
TitleFont "fixed"
ResizeFont "fixed"
MenuFont "fixed"
IconFont "fixed"
IconManagerFont "fixed"
)";
