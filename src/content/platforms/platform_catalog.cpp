#include "content/platforms/platform_catalog.h"

#include <limits>

#include "content/game_assets.h"
#include "content/platforms/platform_builder.h"
#include "engine/scene/asset_catalog.h"

namespace {

void Straight(PlatformBuilder& track) {
    track.Flat(16).CoinRow(5);
}

void LowStairs(PlatformBuilder& track) {
    track.Flat(3).Stairs({.steps = 4, .rise = 0.5f, .run = 2.5f}).Flat(4).CoinRow(3);
}

void Walls(PlatformBuilder& track) {
    track.Flat(4).Wall({.height = 1.3f}).Flat(5).Wall({.height = 1.3f}).Flat(4);
}

void LowTunnel(PlatformBuilder& track) {
    track.Flat(5).Tunnel({.length = 7}).Flat(4);
}

void Hill(PlatformBuilder& track) {
    track.Flat(3).Slope({.length = 6, .rise = 2.2f}).Flat(2).Slope({.length = 5, .rise = -2.2f}).Flat(3);
}

void Pits(PlatformBuilder& track) {
    track.Flat(4).Pit({.length = 2.5f, .depth = 1.2f}).Flat(3).Pit({.length = 2.5f, .depth = 1.2f}).Flat(4);
}

constexpr PlatformDesign kDesigns[] = {
    {"straight", Straight, Shape::Ring}, {"stairs-low", LowStairs, Shape::Arc},
    {"walls", Walls, Shape::Stick},      {"tunnel", LowTunnel, Shape::Ring},
    {"hill", Hill, Shape::Arc},          {"pits", Pits, Shape::Stick},
};

Template<> TemplateOf(const char* name, void (*build)(PlatformBuilder&)) {
    return {name, [build](SceneObject& root) {
                PlatformBuilder track(root);
                build(track);
                track.Finish();
            }};
}

}  // namespace

std::span<const PlatformDesign> PlatformDesigns() {
    return kDesigns;
}

const PlatformDesign& PlatformDesignNamed(std::string_view name) {
    const auto* design = std::ranges::find(kDesigns, name, &PlatformDesign::name);
    Require(design != std::end(kDesigns), "there is no platform \"{}\"", name);
    return *design;
}

void RegisterPlatforms() {
    auto& range = Assets().trackConfig.platformsByLevel.emplace_back();
    range.startEnd = {1, std::numeric_limits<int>::max()};
    for (const PlatformDesign& design : kDesigns) {
        AssetCatalog::AddTemplate(design.name, TemplateOf(design.name, design.build));
        range.platforms.emplace_back(design.name);
    }
}

Template<> StartPlatform() {
    return TemplateOf("Start", [](PlatformBuilder& track) { track.Skip(-14).Flat(14); });
}

Template<> RunOutPlatform() {
    return TemplateOf("Run-out",
                      [](PlatformBuilder& track) { track.Flat(70).Wall({.height = 6, .thickness = 3}); });
}
