/*
 * Wraps each platform design in a template, registers it under its name and works out which
 * designs each level may draw on. The start and run-out platforms are built the same way but
 * belong to no level's list.
 */
#include "content/platforms/platform_catalog.h"

#include <limits>

#include "content/game_assets.h"
#include "content/platforms/platform_builder.h"
#include "engine/scene/asset_catalog.h"

using LevelRange = Brendix::ParkourGeneration::ParkourGenerationConfigData::LevelParkourData;

namespace {

/// A list names what is new in it this many times, so that its level is likely to show it.
constexpr int kNewcomerEntries = 3;

Template<> TemplateOf(const char* name, void (*build)(PlatformBuilder&)) {
    return {name, [build](SceneObject& root) {
                PlatformBuilder track(root);
                build(track);
                track.Finish();
            }};
}

// Relies on the designs being sorted by first level, as it stops at the first one that is too new.
// Level 3 lists the five older designs once and the two new ones three times, 11 entries in all.
// On level 1 everything is new, so nothing is weighted.
LevelRange RangeOf(int firstLevel, int lastLevel) {
    LevelRange range{.startEnd = {firstLevel, lastLevel}};
    for (const PlatformDesign& design : PlatformDesigns()) {
        if (design.firstLevel > firstLevel) break;
        if (design.lastLevel < lastLevel) continue;
        const int entries = design.firstLevel == firstLevel && firstLevel > 1 ? kNewcomerEntries : 1;
        for (int i = 0; i < entries; ++i) range.platforms.emplace_back(design.name);
    }
    return range;
}

}  // namespace

const PlatformDesign& PlatformDesignNamed(std::string_view name) {
    const auto design = std::ranges::find(PlatformDesigns(), name, &PlatformDesign::name);
    Require(design != PlatformDesigns().end(), "there is no platform \"{}\"", name);
    return *design;
}

void RegisterPlatforms() {
    for (const PlatformDesign& design : PlatformDesigns()) {
        AssetCatalog::AddTemplate(design.name, TemplateOf(design.name, design.build));
    }

    auto& ranges = Assets().trackConfig.platformsByLevel;
    const int lastNewLevel = PlatformDesigns().back().firstLevel;
    for (int level = 1; level <= lastNewLevel; ++level) ranges.push_back(RangeOf(level, level));
    // Beyond the newest design the choice no longer changes, so one open range serves; it leaves
    // out designs that have a last level.
    ranges.push_back(RangeOf(lastNewLevel + 1, PlatformDesign::kEveryLevel));
}

// Starts 14 behind the origin; 0.8 of wall and 13.2 of flat then end exactly on it.
Template<> StartPlatform() {
    return TemplateOf("Start",
                      [](PlatformBuilder& track) { track.Skip(-14).Wall({.height = 0.9f}).Flat(13.2f); });
}

Template<> RunOutPlatform() {
    return TemplateOf("Run-out",
                      [](PlatformBuilder& track) { track.Flat(70).Wall({.height = 6, .length = 3}); });
}
