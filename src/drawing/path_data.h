#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace Brendix::Draw {

/// The points of a generated path, on their way from a shape builder to the collider builder.
class PathData {
public:
    explicit PathData(std::vector<Vec3> points) : points(std::move(points)) {}

    const std::vector<Vec3>& Points() const { return points; }

private:
    std::vector<Vec3> points;
};

}  // namespace Brendix::Draw
