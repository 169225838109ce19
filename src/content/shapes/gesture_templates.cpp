/*
 * Turns two tables of names into the addresses of the template files and registers a reader for
 * each. Registration walks the very list that the recognizer is given, so a name added to a table
 * reaches both, and the two cannot drift apart. The spiky templates come first in that list, the
 * smooth ones after them.
 */
#include "content/shapes/gesture_templates.h"

#include "engine/core/asset_files.h"

namespace {

constexpr const char* kSpiky[] = {
    "zig_zag_4",
    "zig_zag_4_upside_down",
    "zig_zag_6",
    "zig_zag_6_upside_down",
    "zig_zag_8",
    "zig_zag_6_low",
    "zig_zag_4_upright",
    "zig_zag_4_rising",
    "zig_zag_4_falling",
    "zig_zag_6_upright",
    "zig_zag_4_upright_mirrored",
    "zig_zag_6_upright_mirrored",
    "star",
    "star_upside_down",
    "star_leaning_left",
    "star_leaning_right",
    "comb",
    "comb_short",
    "comb_upside_down",
    "comb_left",
    "comb_right",
    "fork",
    "prongs_3",
    "prongs_3_upside_down",
    "prongs_3_pointing_left",
    "prongs_3_pointing_right",
    "prongs_4",
    "prongs_5",
    "saw",
};

/// Named "~...", which leaves them no name: a rail that comes closest to one of these does not grip.
constexpr const char* kSmooth[] = {
    "line",           "upright_line",  "rising_line",      "falling_line",
    "arch",           "bowl",          "left_half_circle", "right_half_circle",
    "circle",         "flat_arch",     "flat_bowl",        "wide_arch",
    "wide_bowl",      "wave",          "upright_wave",     "s_curve",
    "rising_s_curve", "lying_s_curve", "falling_s_curve",  "spiral",
    "loops",          "upright_loops", "hanging_loops",    "falling_loops",
};

std::string AddressOf(std::string_view name) {
    return fmt::format("gestures/{}.xml", name);
}

}  // namespace

void RegisterGestureTemplates() {
    for (const AssetReference& asset : GestureTemplates()) {
        // The path is captured by value, since `asset` belongs to a temporary list that is gone
        // once the loop ends.
        AssetCatalog::AddText(asset.Address(), [path = asset.Address()] { return AssetFiles::Read(path); });
    }
}

std::vector<AssetReference> GestureTemplates() {
    std::vector<AssetReference> templates;
    for (const char* name : kSpiky) templates.emplace_back(AddressOf(name));
    // "arch" becomes "gestures/smooth_arch.xml"; the entries of the spiky table get no prefix.
    for (const char* name : kSmooth) templates.emplace_back(AddressOf(fmt::format("smooth_{}", name)));
    return templates;
}
