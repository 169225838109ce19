#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "autoplay/finger.h"

// The families of stroke that the benches draw, each at unit size about the middle, and the sizes at which
// the pad takes them. Sizes are the larger side of a stroke, in canvas units.

Stroke Line();
Stroke HalfCircle();
Stroke CircleFromItsRim();
Stroke SpokeAndRing();
Stroke ZigZag();
Stroke SquareBracket();
Stroke CheckMark();
Stroke Triangle();
Stroke Star();
/// Loops that wander, as a hand rubs at one spot.
Stroke SmallScribble();

struct Family {
    const char* name;
    Stroke (*unitShape)();
};

/// Every family above.
std::span<const Family> StrokeFamilies();

Vec2 Extent(const Stroke& stroke);
/// The shape stretched so that its larger side is `size`, centred on the pad.
Stroke Sized(const Stroke& shape, float size);
/// The smallest size at which the stroke counts, with a little to spare for the rounding of the screen.
float SmallestSize(const Stroke& shape);
/// The largest size that keeps inside the pad.
float LargestSize(const Stroke& shape);
/// From `smallest` to `largest`, in even steps no longer than `largestStep`.
std::vector<float> SizesBetween(float smallest, float largest, float largestStep);
/// From the shortest that counts to the largest that fits on the pad, in even steps no longer than
/// `largestStep`.
std::vector<float> SizesOf(const Stroke& shape, float largestStep);

/// Writes a file of strokes for race-sim, named `name`.json, and returns its path.
std::filesystem::path WriteStrokes(const std::filesystem::path& folder, const std::string& name,
                                   const std::vector<Stroke>& strokes);
