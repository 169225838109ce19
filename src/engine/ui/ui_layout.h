#pragma once

#include "engine/core/math.h"

/// Places in a rectangle, as fractions of its size.
namespace Anchor {

inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};

}  // namespace Anchor

/// Where a rectangle lies in its parent's, in canvas units.
struct UiLayout {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;  ///< The point of the rectangle that it turns and scales about.
    Vec2 position;                 ///< Of the pivot, from the matching point between the anchors.
    Vec2 size{100, 100};           ///< Added to the span between the anchors.

    /// A rectangle whose centre is `position` away from the parent's `anchor`.
    static UiLayout At(Vec2 anchor, Vec2 position, Vec2 size) {
        return {anchor, anchor, Anchor::kCenter, position, size};
    }
    static UiLayout Centered(Vec2 size, Vec2 position = {}) { return At(Anchor::kCenter, position, size); }
    /// Covers the parent between two anchors, less a margin on each side.
    static UiLayout Stretch(Vec2 anchorMin, Vec2 anchorMax, Vec2 margin = {}) {
        return {anchorMin, anchorMax, Anchor::kCenter, {}, -2.0f * margin};
    }
    static UiLayout Fill(Vec2 margin = {}) { return Stretch(Anchor::kBottomLeft, Anchor::kTopRight, margin); }

    /// The same rectangle, turning and scaling about another point.
    UiLayout WithPivot(Vec2 newPivot) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
    }
};
