/*
 * Packs the set into one word with a bit for each layer, so tests and complements are single bit
 * operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

/// A set of the 32 layers; empty unless told otherwise.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // Layers must be 0 to 31, as a longer shift is undefined. Layers 0 and 3 give 1 | 8 = 9.
        for (const int layer : layers) bits |= 1u << layer;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }

    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits = 0;
};
