#pragma once

#include <limits>
#include <span>
#include <string_view>

#include "content/lanes.h"
#include "content/shapes/stock_shapes.h"
#include "engine/scene/template.h"

class PlatformBuilder;

/// One template of the track.
struct PlatformDesign {
    const char* name = "";  ///< Also its address, and the name of its instances.
    void (*build)(PlatformBuilder&) = nullptr;
    Shape solution = Shape::Arc;  ///< A kind of shape that gets past it.
    int firstLevel = 1;           ///< No earlier level has it.
    int lastLevel = kEveryLevel;  ///< No later level has it.

    static constexpr int kEveryLevel = std::numeric_limits<int>::max();
};

/// By their first level, which is also the order of the test tracks.
std::span<const PlatformDesign> PlatformDesigns();
const PlatformDesign& PlatformDesignNamed(std::string_view name);

/// Gives every template its address, and every level its choice of them.
void RegisterPlatforms();

/// The ground on which a vehicle waits; it ends at its origin.
Template<> StartPlatform();
/// The ground beyond the finish; it starts at its origin.
Template<> RunOutPlatform();
