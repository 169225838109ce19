#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Brendix::Draw::HelperUtil {

/// How many whole steps of `spacing` fit into `length`. Throws for a spacing of 0 or less, and for one so
/// small that laying a thing at each step would hang the game.
int CountSteps(float length, float spacing);

/// Every point but the last, with points every `spacing` filled into the gaps that are longer than that.
std::vector<Vec3> ReorganizePoints(std::span<const Vec3> points, float spacing);

}  // namespace Brendix::Draw::HelperUtil
